/*
 * Saves and loads a comparison slot in two halves: the core values travel through the preset
 * manager's shared slot, while the window settings and bypass stay in this object. Both public
 * calls run their work inside a guard that carries the slot's own failure texts. A load writes the
 * core parameters first, then brings the detection mode, the editor and the extras into line
 * before it resets the gate.
 */
#include "Processor/ComparisonSlot.h"

#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"

namespace fendracor
{

// The name is built from isSlotA, so isSlotA must stay declared before it.
ComparisonSlot::ComparisonSlot (PluginProcessor& owner, Letter letter)
    : processor (owner), isSlotA (letter == Letter::a), name (isSlotA ? "Slot A" : "Slot B")
{
}

void ComparisonSlot::save()
{
    guarded ({ name + " save exception: ", name + " save failed - using fallback" }, [this] { capture(); });
}

void ComparisonSlot::load()
{
    guarded ({ {}, name + " load failed - using current state" }, [this] { restore(); });
}

void ComparisonSlot::capture()
{
    extras = { .waveformTimeWindow = processor.waveformTimeWindow,
               .bypassOn = isParameterOn (processor.parameters, ParamID::bypass),
               .envButtonState = processor.envButtonState,
               .faderButtonState = processor.faderButtonState,
               .faderIsAdvanced = processor.faderIsAdvanced };

    const auto snapshot = captureSnapshot (processor.parameters);
    logValue ("save: A-Gain", snapshot[ParamID::actGain]);

    if (isSlotA)
    {
        logValue ("save: detect", snapshot[ParamID::detect]);
        processor.presetManager.saveSlotA (snapshot);
    }
    else
    {
        processor.presetManager.saveSlotB (snapshot);
    }

    juce::Logger::writeToLog (name + " saved successfully with current parameters");
}

void ComparisonSlot::restore()
{
    juce::ValueTree snapshot;

    // Returning before the first write is what leaves the parameters and the extras alone when the
    // slot is empty.
    if (! (isSlotA ? processor.presetManager.loadSlotA (snapshot) : processor.presetManager.loadSlotB (snapshot)))
    {
        juce::Logger::writeToLog (name + " is empty - no data to load");
        return;
    }

    applyCoreKeys (processor.parameters, snapshot, userPresetDefaults);

    // Read back from the parameter, not from the snapshot, so a missing or non-finite number has
    // already been replaced by its default.
    const auto detect = getParameterValue (processor.parameters, ParamID::detect);
    processor.currentDetectionMode = (int) detect;
    logValue ("load: detect", detect);

    if (auto* editor = processor.getEditorLink())
        editor->syncDetectionSwitch();

    restoreExtras();
    processor.resetGateState();
    processor.updateHostDisplay();
    juce::Logger::writeToLog (name + " loaded successfully with current parameters");
}

void ComparisonSlot::restoreExtras()
{
    // These come from this instance's own last save, even if another instance has saved the core
    // values since. If this one has never saved, they are the SlotExtras defaults, such as a time
    // window of 500 with bypass off.
    processor.waveformTimeWindow = extras.waveformTimeWindow;
    processor.envButtonState = extras.envButtonState;
    processor.faderButtonState = extras.faderButtonState;
    processor.faderIsAdvanced = extras.faderIsAdvanced;
    setParameterIfChanged (processor.parameters, ParamID::bypass, extras.bypassOn ? 1.0f : 0.0f);
}

void ComparisonSlot::logValue (const juce::String& what, const juce::var& value) const
{
    juce::Logger::writeToLog (name + " " + what + " parameter = " + juce::String (static_cast<double> (value)));
}

} // namespace fendracor
