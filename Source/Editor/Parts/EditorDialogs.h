#pragma once

#include "Displays/ModernMessageDialog.h"

namespace fendracor
{

/** The editor's message boxes: one styled dialog at a time, in a small window of its own centred on the editor.
    A new dialog replaces the open one without calling anything of it. The two show functions may be called from
    any thread; everything else is for the message thread.
*/
class EditorDialogs
{
public:
    /** Message thread. The dialogs are centred on the owner. */
    explicit EditorDialogs (juce::Component& owner);
    ~EditorDialogs();

    /** Shows a notice; the link may be empty, or a caption with a web address in it. */
    void showMessageDialogAsync (const juce::String& title, const juce::String& message, const juce::String& link);

    /** Asks a question. The answer is given only if one of the two buttons is pressed. */
    void showConfirmationDialogAsync (const juce::String& title, const juce::String& message,
                                      const juce::String& confirmText, const juce::String& cancelText,
                                      std::function<void (bool)> onResult);

    /** From here on, dialogs that are still on their way are dropped, and nothing more opens. */
    void close();

    ModernMessageDialog* getOpenDialog() const { return openDialog.get(); }

private:
    void replaceDialog (std::unique_ptr<ModernMessageDialog> dialog);
    void closeLater (ModernMessageDialog* dialog);

    juce::Component& owner;
    std::unique_ptr<ModernMessageDialog> openDialog;
    std::atomic<bool> isBeingDestroyed { false };

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorDialogs)

    // Made once on the message thread: copying it is safe on any thread, creating the first one is not.
    const juce::WeakReference<EditorDialogs> self { this };

    JUCE_DECLARE_NON_COPYABLE (EditorDialogs)
};

} // namespace fendracor
