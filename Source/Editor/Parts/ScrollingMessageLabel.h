#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The line of the top bar that shows the maker's notices. A text wider than the label moves left one step at a
    time, and comes back in from the right once it has gone. It has no timer: its owner calls scrollStep().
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
    int getTextWidth() const;

    juce::String message;
    float scrollOffset = 0.0f, scrollSpeed = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollingMessageLabel)
};

} // namespace fendracor
