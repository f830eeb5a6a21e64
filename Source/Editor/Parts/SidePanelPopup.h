#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** A small window of its own that holds a side panel in the mini layout. Closing it only hides it, so that the
    panel keeps its state. Message thread.
*/
class SidePanelPopup : public juce::DocumentWindow
{
public:
    /** Takes ownership of the content. */
    SidePanelPopup (const juce::String& title, juce::Component* content);
    ~SidePanelPopup() override;

    /** Hides the window, then tells onClose. */
    void closeButtonPressed() override;

    /** Shows the window again without taking the keys from the window that has them. */
    void showWithoutFocus();

    std::function<void()> onClose;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void visibilityChanged() override;

private:
    bool isShowingWithoutFocus = false;

    juce::TextButton closeButton { juce::String::fromUTF8 ("\xc3\x97") };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SidePanelPopup)
};

} // namespace fendracor
