#pragma once

#include "Editor/PresetActions/PresetDialogs.h"
#include "Editor/PresetActions/UndoHistory.h"

namespace fendracor
{

class PluginProcessor;

/** Ctrl+C and Ctrl+V: a copy of every parameter, kept in this window only. A paste is one undo step and reaches the
    host. Message thread.
*/
class ParameterClipboard
{
public:
    ParameterClipboard (PluginProcessor& processor, UndoHistory& undo, PresetDialogs& dialogs);

    void copyParameters();
    void pasteParameters();

    bool hasCopiedParameters() const { return copiedState.isValid(); }

    /** After a paste: the controls follow the parameters, and the active slot takes the state. */
    std::function<void()> afterPaste;

private:
    PluginProcessor& processor;
    UndoHistory& undo;
    PresetDialogs& dialogs;
    juce::ValueTree copiedState;

    JUCE_DECLARE_NON_COPYABLE (ParameterClipboard)
};

} // namespace fendracor
