/*
 * Shows the preset actions' notices and questions, through the editor's styled dialogs where those
 * were supplied and through JUCE's alert windows otherwise. The alert windows do not block: the
 * call returns, and the answer arrives later through a callback that is dropped once this object
 * has gone. Message boxes are held in a list because letting go of one closes it, while the name
 * window is modal and deletes itself.
 */
#include "Editor/PresetActions/PresetDialogs.h"

namespace fendracor
{
namespace
{

// With 16 boxes held, the next notice drops the oldest, closing it if it is still open, before it
// adds its own.
constexpr size_t maxKeptBoxes = 16;

juce::MessageBoxIconType iconFor (PresetDialogs::Look look)
{
    switch (look)
    {
        case PresetDialogs::Look::warning: return juce::MessageBoxIconType::WarningIcon;
        case PresetDialogs::Look::question: return juce::MessageBoxIconType::QuestionIcon;
        // Reached when no styled function was supplied; the box then looks like plain information.
        case PresetDialogs::Look::styled:
        case PresetDialogs::Look::information: break;
    }

    return juce::MessageBoxIconType::InfoIcon;
}

} // namespace

WindowPresetDialogs::WindowPresetDialogs (juce::Component& parentToCentreOn, StyledNotice notice,
                                          StyledQuestion question)
    : parent (parentToCentreOn), styledNotice (std::move (notice)), styledQuestion (std::move (question))
{
}

// The flag goes false before anything closes, so that a callback set off by the closing, now or
// later, finds it false and answers nobody.
WindowPresetDialogs::~WindowPresetDialogs()
{
    *alive = false;
    delete nameWindow.getComponent();
}

template <typename Answer>
std::function<void (Answer)> WindowPresetDialogs::whileAlive (std::function<void (Answer)> onAnswer) const
{
    // The lambda shares ownership of the flag instead of holding this, so the flag can still be
    // read after the dialogs are destroyed.
    return [token = alive, onAnswer = std::move (onAnswer)] (Answer answer)
    {
        if (*token && onAnswer)
            onAnswer (std::move (answer));
    };
}

void WindowPresetDialogs::showNotice (Look look, const juce::String& title, const juce::String& message)
{
    if (look == Look::styled && styledNotice)
    {
        styledNotice (title, message);
        return;
    }

    if (openBoxes.size() >= maxKeptBoxes)
        openBoxes.erase (openBoxes.begin());

    // The returned handle must be kept: destroying it would close the box at once.
    openBoxes.push_back (juce::AlertWindow::showScopedAsync (
        juce::MessageBoxOptions::makeOptionsOk (iconFor (look), title, message, "OK", &parent), nullptr));
}

void WindowPresetDialogs::askToConfirm (Look look, const juce::String& title, const juce::String& message,
                                        const juce::String& confirmText, const juce::String& cancelText,
                                        std::function<void (bool)> onAnswer)
{
    // Wrapped before the choice below, so that styled and system dialogs drop late answers alike.
    auto answer = whileAlive (std::move (onAnswer));

    if (look == Look::styled && styledQuestion)
    {
        styledQuestion (title, message, confirmText, cancelText, std::move (answer));
        return;
    }

    const auto options =
        juce::MessageBoxOptions::makeOptionsOkCancel (iconFor (look), title, message, confirmText, cancelText, &parent);
    // Only the confirming button gives 1; any other result counts as a refusal.
    openBoxes.push_back (juce::AlertWindow::showScopedAsync (options, [answer = std::move (answer)] (int result)
                                                             { answer (result == 1); }));
}

void WindowPresetDialogs::askForName (const juce::String& title, const juce::String& message,
                                      const juce::String& proposedName,
                                      std::function<void (std::optional<juce::String>)> onAnswer)
{
    // One name window at a time. The pointer is null if the last one has already deleted itself,
    // and the delete then does nothing.
    delete nameWindow.getComponent();

    auto* window = new juce::AlertWindow (title, message, juce::MessageBoxIconType::QuestionIcon, &parent);
    // "presetName" is the key by which the field is found again, for the focus order and for
    // reading the answer.
    window->addTextEditor ("presetName", proposedName, "Preset Name:");

    // The field, not the OK button, takes the keys first: typing at once replaces the proposed name.
    window->getTextEditor ("presetName")->setExplicitFocusOrder (1);
    window->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    window->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    window->setAlwaysOnTop (true);
    window->centreAroundComponent (&parent, window->getWidth(), window->getHeight());
    nameWindow = window;

    auto answer = whileAlive (std::move (onAnswer));
    const juce::Component::SafePointer<juce::AlertWindow> safeWindow (window);

    // The last argument hands the window's deletion to JUCE once it is dismissed, which is why
    // nothing here deletes it after an answer.
    window->enterModalState (true,
                             juce::ModalCallbackFunction::create (
                                 [answer = std::move (answer), safeWindow] (int result)
                                 {
                                     // 1 is the value given to the OK button above. OK on an empty
                                     // field answers with an empty string, not with nullopt.
                                     if (result == 1 && safeWindow != nullptr)
                                         answer (safeWindow->getTextEditorContents ("presetName"));
                                     else
                                         answer (std::nullopt);
                                 }),
                             true);
}

} // namespace fendracor
