#pragma once

#include "Support/Guard.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace fendracor
{

/** How a preset action talks to the user. The window shows real dialogs; a test answers in their place.
    An answer may come later, or never (the window closed first). Message thread.
*/
class PresetDialogs
{
public:
    /** The plug-in's own styled dialog, or one of the system's boxes with the icon it names. */
    enum class Look
    {
        styled,
        information,
        warning,
        question
    };

    virtual ~PresetDialogs() = default;

    virtual void showNotice (Look look, const juce::String& title, const juce::String& message) = 0;

    /** True for the confirming button. */
    virtual void askToConfirm (Look look, const juce::String& title, const juce::String& message,
                               const juce::String& confirmText, const juce::String& cancelText,
                               std::function<void (bool)> onAnswer) = 0;

    /** The name as typed, or nothing for Cancel. */
    virtual void askForName (const juce::String& title, const juce::String& message, const juce::String& proposedName,
                             std::function<void (std::optional<juce::String>)> onAnswer) = 0;
};

/** What the user is told when an action throws: the message for a std::exception, whose text is appended, or the
    one for anything else.
*/
struct FailureNotice
{
    PresetDialogs::Look look;
    juce::String title, beforeReason, unknown;
};

/** Like guarded(), and tells the user too. Returns false if the operation threw. */
template <typename Operation>
bool guardedWithNotice (PresetDialogs& dialogs, const FailureTexts& log, const FailureNotice& notice,
                        Operation&& operation)
{
    return guarded (log, std::forward<Operation> (operation),
                    [&] (const std::exception* reason)
                    {
                        dialogs.showNotice (notice.look, notice.title,
                                            reason != nullptr ? notice.beforeReason + reason->what() : notice.unknown);
                    });
}

/** The dialogs of the window: the styled ones through the editor's own dialog functions, the system's boxes centred
    on the parent. What is still open when this goes is closed without an answer. Message thread.
*/
class WindowPresetDialogs : public PresetDialogs
{
public:
    using StyledNotice = std::function<void (const juce::String& title, const juce::String& message)>;
    using StyledQuestion =
        std::function<void (const juce::String& title, const juce::String& message, const juce::String& confirmText,
                            const juce::String& cancelText, std::function<void (bool)> onResult)>;

    /** Without the styled functions, styled dialogs fall back to the system's boxes. */
    explicit WindowPresetDialogs (juce::Component& parent, StyledNotice styledNotice = {},
                                  StyledQuestion styledQuestion = {});
    ~WindowPresetDialogs() override;

    void showNotice (Look look, const juce::String& title, const juce::String& message) override;
    void askToConfirm (Look look, const juce::String& title, const juce::String& message,
                       const juce::String& confirmText, const juce::String& cancelText,
                       std::function<void (bool)> onAnswer) override;
    void askForName (const juce::String& title, const juce::String& message, const juce::String& proposedName,
                     std::function<void (std::optional<juce::String>)> onAnswer) override;

private:
    /** Drops the answer once this has gone. */
    template <typename Answer>
    std::function<void (Answer)> whileAlive (std::function<void (Answer)> onAnswer) const;

    juce::Component& parent;
    const StyledNotice styledNotice;
    const StyledQuestion styledQuestion;

    std::vector<juce::ScopedMessageBox> openBoxes;
    juce::Component::SafePointer<juce::AlertWindow> nameWindow;
    const std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE (WindowPresetDialogs)
};

} // namespace fendracor
