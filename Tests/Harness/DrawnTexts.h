#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Where the letters of every text lie that a window draws, found by painting it through a context that notes each run
// of glyphs as it goes by. A text that a component draws into a picture of its own, as the waveform draws its scale,
// is not seen. Message thread.

namespace fendracor
{

/** One text as it was drawn: one call that drew a string, whatever number of lines and fonts it took. */
struct DrawnText
{
    const juce::Component* component = nullptr; ///< The one that drew it
    juce::String drawnBy;                       ///< Its name, text or class, to say which text is meant
    std::vector<juce::Rectangle<float>> glyphs; ///< The ink of each letter, in the top component's coordinates
    juce::Rectangle<float> ink;                 ///< All of it
    juce::Rectangle<int> visibleArea;           ///< The part of its component that the top component shows
    bool isElided = false;                      ///< An ellipsis stands for what did not fit
    float narrowestScale = 1.0f;                ///< The smallest horizontal scale of a font that it was drawn in
    int paintOrder = 0;                         ///< The place of its component in the order of painting
};

/** A component that was painted, where it can be seen. */
struct PaintedComponent
{
    const juce::Component* component = nullptr;
    juce::Rectangle<int> visibleArea;
};

/** What painting a component and its shown children gave, in the order of painting. */
struct DrawnTexts
{
    std::vector<DrawnText> texts;
    std::vector<PaintedComponent> components;
};

/** Paints the component and its shown children one by one, as its window would, and notes every text drawn. */
DrawnTexts findDrawnTexts (juce::Component& top);

/** Each text that is cut short, squeezed past legibility, reaches out of sight, lies under a component painted after
    its own, or overlaps another text. Empty when every text is shown whole. A component for which mayCover holds,
    such as an open list, may lie over others.
*/
juce::StringArray faultsOfTexts (const DrawnTexts& drawn,
                                 const std::function<bool (const juce::Component&)>& mayCover = {});

/** Both at once. */
inline juce::StringArray textFaultsOf (juce::Component& top,
                                       const std::function<bool (const juce::Component&)>& mayCover = {})
{
    return faultsOfTexts (findDrawnTexts (top), mayCover);
}

} // namespace fendracor
