#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The line of the top bar that shows the maker's notices. A text wider than the label moves left one step at a
    time, and comes back in from the right once it has gone. It has no timer: its owner calls scrollStep(). The text
    is laid out once, when it or the font changes; a step only moves it, and a repaint draws what is in sight.
    Message thread.
*/
class ScrollingMessageLabel : public juce::Label
{
public:
    ScrollingMessageLabel();
    ~ScrollingMessageLabel() override;

    /** Starts the text at the right edge. */
    void setMessage (const juce::String& newMessage);
    const juce::String& getMessage() const { return message; }

    /** Moves a text that does not fit by one step. */
    void scrollStep();

    float getScrollOffset() const { return scrollOffset; }

    void paint (juce::Graphics& g) override;

private:
    void layOut();

    /** Lays the text out again if the font has changed since. */
    void layOutForFont();

    juce::String message;
    float scrollOffset = 0.0f, scrollSpeed = 1.0f;

    juce::Font layoutFont { juce::FontOptions() };
    juce::GlyphArrangement glyphs;
    juce::Rectangle<float> glyphBounds;
    int textWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollingMessageLabel)
};

} // namespace fendracor
