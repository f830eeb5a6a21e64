/*
 * Matches a key press against the shortcuts one after the other and runs the handler of the first
 * that fits. Handlers are plain functions set from outside; the result tells the caller whether
 * the key was used up.
 */
#include "Editor/Parts/KeyCommands.h"

namespace fendracor
{
namespace
{

// An empty handler counts as a key not handled, so keyPressed returns false for it.
bool run (const std::function<void()>& command)
{
    if (command == nullptr)
        return false;

    command();
    return true;
}

} // namespace

bool KeyCommands::keyPressed (const juce::KeyPress& key) const
{
    const auto modifiers = key.getModifiers();
    // Ctrl on Linux and Windows, Cmd on macOS, as the copy box names it.
    const bool ctrl = modifiers.isCommandDown(), shift = modifiers.isShiftDown();
    const auto code = key.getKeyCode();
    const auto letter = juce::CharacterFunctions::toUpperCase (key.getTextCharacter());
    // With Ctrl held, the text character may be a control character instead of the letter, so the
    // key code is compared too, as a capital or a small letter: for 'C', 67 or 67 + 32 = 99.
    const auto isLetter = [&] (char wanted) { return letter == wanted || code == wanted || code == wanted + 32; };

    // Shift is ruled out because Ctrl+Shift+C is a command of its own further down.
    if (ctrl && ! shift && isLetter ('C'))
        return run (copyParameters);

    if (ctrl && ! shift && isLetter ('V'))
        return run (pasteParameters);

    if (ctrl && ! shift && isLetter ('Z'))
        return run (performUndo);

    if (ctrl && shift && isLetter ('Z'))
    {
        juce::Logger::writeToLog ("Redo requested (not fully implemented yet)");
        return true;
    }

    if (ctrl && shift && isLetter ('I'))
        return run (showSidePanelInfo);

    if (ctrl && shift && isLetter ('C'))
        return run (showCopyrightPopup);

    if (! ctrl && ! shift && isLetter ('R'))
    {
        juce::AlertWindow::showMessageBoxAsync (
            juce::MessageBoxIconType::InfoIcon, "Reset Parameter",
            "Load the 'Default' preset from the preset menu to reset all parameters,\n"
            "or double-click a knob to reset individual parameters.",
            "OK");
        return true;
    }

    // Shift is not looked at for the arrows, so Shift+Left steps as well.
    if (! ctrl && code == juce::KeyPress::leftKey)
        return run (loadPreviousPreset);

    if (! ctrl && code == juce::KeyPress::rightKey)
        return run (loadNextPreset);

    return false;
}

} // namespace fendracor
