/*
 * Keeps at most one message dialog, in a desktop window of its own. Both show functions only post
 * a callback to the message thread; the dialog is built there and handed to replaceDialog, which
 * hides the former one and takes its place. The callbacks hold the weak reference self, so one
 * that arrives late finds null and does nothing. Closing runs the other way: a dialog's onClose
 * leads to closeLater, which hides it at once and deletes it in a later message.
 */
#include "Editor/Parts/EditorDialogs.h"

namespace fendracor
{

EditorDialogs::EditorDialogs (juce::Component& ownerToCentreOn) : owner (ownerToCentreOn) {}

EditorDialogs::~EditorDialogs()
{
    close();
}

void EditorDialogs::close()
{
    // Set before the reset, so that an onClose during the deletion returns early in closeLater.
    // Nothing clears the flag again.
    isBeingDestroyed = true;
    openDialog.reset();
}

void EditorDialogs::showMessageDialogAsync (const juce::String& title, const juce::String& message,
                                            const juce::String& link)
{
    juce::MessageManager::callAsync (
        [weak = self, title, message, link]
        {
            if (auto* dialogs = weak.get(); dialogs != nullptr && ! dialogs->isBeingDestroyed)
                dialogs->replaceDialog (std::make_unique<ModernMessageDialog> (title, message, link));
        });
}

void EditorDialogs::showConfirmationDialogAsync (const juce::String& title, const juce::String& message,
                                                 const juce::String& confirmText, const juce::String& cancelText,
                                                 std::function<void (bool)> onResult)
{
    juce::MessageManager::callAsync (
        [weak = self, title, message, confirmText, cancelText, onResult = std::move (onResult)]
        {
            auto* dialogs = weak.get();

            // The question is then never shown, and onResult is dropped without a call.
            if (dialogs == nullptr || dialogs->isBeingDestroyed)
                return;

            auto dialog = std::make_unique<ModernMessageDialog> (title, message, juce::String());
            dialog->setConfirmationMode (confirmText, cancelText);
            dialog->onResult = onResult;
            dialogs->replaceDialog (std::move (dialog));
        });
}

void EditorDialogs::replaceDialog (std::unique_ptr<ModernMessageDialog> dialog)
{
    if (openDialog != nullptr)
        openDialog->setVisible (false);

    openDialog = std::move (dialog);
    auto* shown = openDialog.get();
    // The dialog's address goes along, so that closeLater can tell a dialog already replaced from
    // the open one.
    shown->onClose = [this, shown] { closeLater (shown); };

    // The dialog has no parent, so its position is in screen coordinates, and the owner's centre
    // is taken on the screen too.
    shown->setCentrePosition (owner.getScreenBounds().getCentre());
    shown->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    shown->setAlwaysOnTop (true);
    shown->setVisible (true);
    shown->toFront (true);
}

// The dialog is deleted after the click that closed it has been handled, since that click is inside the dialog.
void EditorDialogs::closeLater (ModernMessageDialog* dialog)
{
    if (isBeingDestroyed || dialog != openDialog.get())
        return;

    dialog->setVisible (false);

    // By then a newer dialog may have replaced this one and been made at its address, so the dialog is held weakly.
    juce::MessageManager::callAsync (
        [weak = self, closing = juce::Component::SafePointer<ModernMessageDialog> (dialog)]
        {
            if (auto* dialogs = weak.get();
                dialogs != nullptr && closing != nullptr && dialogs->openDialog.get() == closing.getComponent())
                dialogs->openDialog.reset();
        });
}

} // namespace fendracor
