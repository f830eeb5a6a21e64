#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Who has the keys in the plug-in's window. They belong to the host, and to the editor's own key commands, unless a
// text field is being edited. Message thread.

namespace fendracor
{

/** Buttons, boxes and trees beneath the component take no keyboard focus: a click on one leaves the keys with the
    window, so Return or Space never presses the control that was clicked last, and the arrow keys reach the editor's
    key commands. Call it once the controls are there.
*/
void keepKeyboardFocusOffControls (juce::Component& root);

/** Keeps the keys with a text field that has just taken them, in a window that a host embeds in its own.

    A window manager, or a host that activates its own window on a click, takes the X input focus from the plug-in's
    window for a moment, and the window takes it back as it handles the press. When the window then hears that it
    has the focus again, JUCE hands the keys to whatever had them when it lost them, without telling a field that
    took them in between: the field would stay open, and deaf. So after each click in the window, once the window has
    handled what came with the click, a field that took the keys then, and has not lost them since, gets them back.
*/
class FieldFocus : private juce::MouseListener, private juce::TextEditor::Listener
{
public:
    explicit FieldFocus (juce::Component& window);
    ~FieldFocus() override;

private:
    void mouseDown (const juce::MouseEvent&) override { watchFocusedField(); }
    void mouseUp (const juce::MouseEvent&) override { watchFocusedField(); }
    void mouseDoubleClick (const juce::MouseEvent&) override { watchFocusedField(); }
    void textEditorFocusLost (juce::TextEditor&) override { fieldHasLostKeys = true; }

    void watchFocusedField();
    void giveKeysBack();
    void stopWatching();

    juce::Component& window;
    juce::Component::SafePointer<juce::TextEditor> field;
    bool fieldHasLostKeys = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FieldFocus)
    JUCE_DECLARE_NON_COPYABLE (FieldFocus)
};

} // namespace fendracor
