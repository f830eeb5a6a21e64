#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The plug-in's own message box: a notice with an optional link, or a question with two answers. Words in the title
    choose its icon. It only reports its buttons; its owner shows it and deletes it. Message thread.
*/
class ModernMessageDialog : public juce::Component
{
public:
    /** The link is shown under the message, and may be a caption with a web address somewhere in it. */
    ModernMessageDialog (const juce::String& titleText, const juce::String& message, const juce::String& linkText);

    /** Turns the notice into a question. Empty captions read OK and Cancel. */
    void setConfirmationMode (const juce::String& confirmText, const juce::String& cancelText);

    /** Called by every button that ends the dialog. */
    std::function<void()> onClose;

    /** Called before onClose with the answer to a question. */
    std::function<void (bool)> onResult;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    void setupButtons();
    void visitLink() const;
    void answer (bool confirmed);
    void close();

    const juce::StringArray messageLines; ///< As drawn, wrapped within the box
    const juce::String link;
    const juce::StringArray linkLines;

    juce::TextButton closeButton { "Close" }, linkButton { "Visit Link" }, confirmButton, cancelButton;
    bool confirmationMode = false;

    juce::ComponentDragger dragger;
    bool isHeldByTitle = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModernMessageDialog)
};

} // namespace fendracor
