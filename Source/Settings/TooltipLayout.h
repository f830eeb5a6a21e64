#pragma once

#include "Settings/Language.h"

#include <juce_graphics/juce_graphics.h>

// How a hint is broken into lines, how large its bubble is and where the bubble goes. Message thread.

namespace fendracor
{

inline constexpr int tooltipTextInset = 10;
inline constexpr float tooltipLineSpacing = 1.2f;

/** The font that a bubble is painted in. */
juce::Font tooltipFont (LanguageIndex language);

/** The text without ellipses, empty lines and white space at its ends. */
juce::String cleanTooltipText (const juce::String& text);

/** A text with line breaks keeps its own lines. Any other is wrapped: between characters in Korean, Japanese
    and Chinese, else between words.
*/
juce::StringArray splitTooltipLines (const juce::String& text, LanguageIndex language, const juce::Font& font,
                                     int wrapWidth);

/** The size that the bubble of a hint asks for. */
juce::Rectangle<int> measureTooltip (const juce::String& text, LanguageIndex language);

/** The bounds for a bubble of that size beside a control, all in the editor's coordinates. */
juce::Rectangle<int> placeTooltip (juce::Rectangle<int> size, juce::Rectangle<int> control,
                                   juce::Rectangle<int> editor);

} // namespace fendracor
