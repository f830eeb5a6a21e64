#pragma once

#include "Editor/Parts/EditorDialogs.h"
#include "Editor/Parts/EditorModes.h"
#include "Editor/Parts/KeyCommands.h"
#include "Editor/Parts/PresetBar.h"
#include "Editor/Parts/Readouts.h"
#include "Editor/PresetActions/PresetBarController.h"

namespace fendracor
{

/** The parts of one editor that its preset actions are started from and show their work on. */
struct PresetBarParts
{
    juce::Component& editor;
    PluginProcessor& processor;
    WaveformComponent& waveform;
    ModeButtons& modeButtons;
    KnobRow& knobRow;
    Readouts& readouts;
    PresetBar& presetBar;
    KeyCommands& keyCommands;
    EditorDialogs& dialogs;
    EditorModes& modes;

    /** Brings every control to what the processor holds. */
    std::function<void()> followProcessor;
};

/** Makes the preset actions of one editor and connects them to its preset bar, its keys and its controls, on which
    they show what they do: the values of a preview, a load, the looks of the slots. Message thread.
*/
std::unique_ptr<PresetBarController> connectPresetBar (const PresetBarParts& parts);

} // namespace fendracor
