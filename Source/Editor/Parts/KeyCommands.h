#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The editor's keyboard shortcuts. A key whose command has no handler is left to the host. Message thread. */
struct KeyCommands
{
    /** True if the key was handled. */
    bool keyPressed (const juce::KeyPress& key) const;

    std::function<void()> copyParameters, pasteParameters, performUndo, loadPreviousPreset, loadNextPreset;
    std::function<void()> showSidePanelInfo, showCopyrightPopup;
};

} // namespace fendracor
