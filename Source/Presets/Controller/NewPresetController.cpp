/*
 * Connects the preset store, the preset panel and the parameters: a load applies a stored preset's
 * entries one at a time, and a save captures the parameters into a new preset. Loading and saving
 * first check that there is a store, then do their work under a guard with false as the fallback
 * result. Store and panel can both be null if the constructor failed part way. A selection in the
 * panel takes the same path as a direct call to loadPreset.
 */
#include "Presets/Controller/NewPresetController.h"

#include "Presets/Controller/ControllerPreset.h"
#include "Presets/Controller/PresetStore.h"
#include "Presets/PresetEntry.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"

namespace fendracor
{
namespace
{

/** The outcome of applying one entry, and what the log may say about it. */
struct Outcome
{
    bool applied = false;
    juce::String report;
};

// Both refusals come before anything is changed, so a rejected entry leaves its parameter as it
// was.
Outcome applyValue (juce::AudioProcessorValueTreeState& state, const PresetValue& entry)
{
    auto* parameter = state.getParameter (entry.id);

    if (parameter == nullptr)
        return { false, "Parameter not found in APVTS: " + entry.id };

    // A preset file can hold "nan" or "inf", which must not reach a parameter.
    if (! std::isfinite (entry.value))
        return { false, "Invalid raw value for " + entry.id };

    setParameterValueWithGesture (state, entry.id, getFloatFromVar (entry.value, 0.0f));

    // Read back after setting, so the log shows the normalised value that the parameter really
    // holds, not the plain one from the preset. The message is sent even if the value did not
    // change, so listeners hear of each applied entry.
    const auto normalised = parameter->getValue();
    parameter->sendValueChangedMessageToListeners (normalised);
    return { true, "Applied parameter: " + entry.id + " = " + juce::String ((double) normalised) };
}

bool applyListedValues (juce::AudioProcessorValueTreeState& state, const juce::ValueTree& preset)
{
    // A preset that was not found is an invalid tree. It has no such child, so the list is empty
    // and the result false without a separate test.
    const auto entries = readValueList (preset.getChildWithName (valueListType));
    auto applied = false;

    if (! entries.empty())
        juce::Logger::writeToLog ("Loading preset with " + juce::String (entries.size()) + " parameters");

    for (const auto& entry : entries)
    {
        if (entry.id.isEmpty())
            continue;

        // A guard for each entry, so that one failure does not stop the rest. Of three entries
        // with one unknown ID, two are applied and the load still counts as a success.
        guarded ({ "Error applying parameter " + entry.id + ": ", {} },
                 [&]
                 {
                     const auto outcome = applyValue (state, entry);
                     applied |= outcome.applied;
                     juce::Logger::writeToLog (outcome.report);
                 });
    }

    return applied;
}

/** For a preset whose values are in a child of another type, such as a copy of the parameter state. */
bool applyFirstChild (juce::AudioProcessorValueTreeState& state, const juce::ValueTree& preset)
{
    auto applied = false;

    // Without children this is an invalid tree and the loop does nothing. The reports are dropped,
    // so entries refused here leave no log line.
    for (const auto& entry : readValueList (preset.getChild (0)))
        applied |= applyValue (state, entry).applied;

    return applied;
}

/** From the parameters themselves: the state's tree follows them only on a timer. */
std::vector<PresetValue> captureValues (const juce::AudioProcessorValueTreeState& state)
{
    std::vector<PresetValue> values;

    for (const auto* parameter : state.processor.getParameters())
    {
        // The cast is unchecked: each parameter of the processor must be a RangedAudioParameter,
        // as those made through the parameter state are.
        const auto& id = static_cast<const juce::RangedAudioParameter*> (parameter)->paramID;
        values.push_back ({ id, (double) getParameterValue (state, id) });
    }

    return values;
}

} // namespace

NewPresetController::NewPresetController (juce::AudioProcessorValueTreeState& state, const PresetFolders& folders)
    : parameters (state)
{
    const auto loadSelection = [this] (const juce::String& name)
    {
        if (name.isNotEmpty() && loadPreset (name))
            juce::Logger::writeToLog ("Preset auto-loaded: " + name);
    };

    // The store comes first, so if making the panel throws, presets can still be loaded and saved
    // by name.
    guarded ({ "Failed to create NewPresetController: ", {} },
             [&]
             {
                 presetStore = std::make_unique<PresetStore> (folders);
                 presetUI = std::make_unique<NewPresetUI>();
                 presetUI->onPresetSelected = loadSelection;
                 juce::Logger::writeToLog ("NewPresetController created successfully");
             });
}

// Defaulted here, where PresetStore is a complete type, as its unique_ptr needs in order to delete
// it.
NewPresetController::~NewPresetController() = default;

void NewPresetController::initialize()
{
    reload ("NewPresetController initialized successfully", "Failed to initialize NewPresetController: ");
}

void NewPresetController::refresh()
{
    reload ("NewPresetController refreshed", "Failed to refresh NewPresetController: ");
}

bool NewPresetController::loadPreset (const juce::String& name)
{
    return hasStore() && guardedOr (false, { "Failed to load preset: ", {} }, [&] { return applyStoredPreset (name); });
}

bool NewPresetController::savePreset (const juce::String& name)
{
    // By value: the caller may pass the panel's selection, which the save clears.
    return hasStore()
           && guardedOr (false, { "Failed to save preset: ", {} }, [this, name] { return storeParameters (name); });
}

bool NewPresetController::hasStore() const
{
    if (presetStore == nullptr)
        juce::Logger::writeToLog ("PresetManager not available");

    return presetStore != nullptr;
}

// Shared by initialize and refresh, which differ only in their log texts. The store is loaded
// before the panel refreshes, so that the panel's list can follow the new contents.
void NewPresetController::reload (const char* success, const char* failure)
{
    guarded ({ failure, {} },
             [&]
             {
                 if (presetStore != nullptr)
                 {
                     presetStore->loadFactoryPresets();
                     presetStore->loadUserPresets();
                 }

                 if (presetUI != nullptr)
                     presetUI->refreshPresetList();

                 juce::Logger::writeToLog (success);
             });
}

bool NewPresetController::applyStoredPreset (const juce::String& name)
{
    const auto preset = presetStore->findPreset (name);

    // The fallback runs only when the value list applied nothing. One applied entry from either is
    // enough for success.
    if (! (applyListedValues (parameters, preset) || applyFirstChild (parameters, preset)))
    {
        juce::Logger::writeToLog ((preset.isValid() ? "Preset has no usable values: " : "Preset not found: ") + name);
        return false;
    }

    if (presetUI != nullptr)
        presetUI->repaint();

    // Does nothing if no callback is set. It runs after the values are applied, so the callback
    // finds the parameters already moved.
    juce::NullCheckedInvocation::invoke (onPresetLoaded, name);
    juce::Logger::writeToLog ("Preset loaded successfully: " + name);
    return true;
}

bool NewPresetController::storeParameters (const juce::String& name)
{
    // A refused save returns before the panel is refreshed, so its list stays as it was.
    if (! presetStore->savePreset (makeControllerPreset (name, PresetCategory::user, captureValues (parameters))))
        return false;

    if (presetUI != nullptr)
        presetUI->refreshPresetList();

    juce::Logger::writeToLog ("Preset saved successfully: " + name);
    return true;
}

} // namespace fendracor
