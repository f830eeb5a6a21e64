#include "Editor/PresetActions/PresetLoader.h"

#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

/** How the four load paths differ. Every other step is the same for all of them. */
struct LoadPathTraits
{
    LoadPath path;
    std::span<const KeyDefault> defaults; ///< For what the preset lacks
    bool fillsActiveSlot;
    const char* successLog;
};

constexpr LoadPathTraits loadPaths[] {
    { LoadPath::factory, factoryPresetDefaults, false, "Factory preset loaded: " },
    { LoadPath::user, userPresetDefaults, true, "User preset loaded successfully: " },
    { LoadPath::tree, userPresetDefaults, true, "Preset loaded from ValueTree: " },
    { LoadPath::defaultPreset, factoryPresetDefaults, true, "Default preset loaded successfully: " },
};

/** Written by every path after the core keys, with these values when the preset lacks them. */
constexpr KeyDefault extraNumbers[] { { ParamID::saturation, 0.0f } };

const LoadPathTraits& traitsOf (LoadPath path)
{
    return *std::ranges::find (loadPaths, path, &LoadPathTraits::path);
}

/** The first name that matches, ignoring case, in the library's spelling. */
juce::String findIgnoringCase (const juce::StringArray& names, const juce::String& name)
{
    const auto index = names.indexOf (name, true);
    return index >= 0 ? names[index] : juce::String();
}

} // namespace

PresetLoader::PresetLoader (PluginProcessor& processorToLoad, const PresetSource& source, PresetInForce& presetInForce,
                            PresetPreview& previewToEnd, UndoHistory& history, ComparisonSlots& comparisonSlots,
                            PresetDialogs& dialogsToUse, LoaderHooks hooksToUse)
    : processor (processorToLoad),
      presets (source),
      inForce (presetInForce),
      preview (previewToEnd),
      undo (history),
      slots (comparisonSlots),
      dialogs (dialogsToUse),
      hooks (std::move (hooksToUse))
{
}

void PresetLoader::apply (LoadPath path, const juce::String& name, const juce::ValueTree& values)
{
    const auto& traits = traitsOf (path);
    auto& parameters = processor.parameters;

    preview.exitPreviewMode();

    {
        const UndoHistory::ScopedStep step (undo);

        applyCoreKeys (parameters, values, traits.defaults);
        applyNumbers (parameters, values, extraNumbers);
        setParameterIfChanged (parameters, ParamID::bypass, varToBool (values[ParamID::bypass]) ? 1.0f : 0.0f);
        processor.currentDetectionMode = DetectionMode::forStep ((int) getParameterValue (parameters, ParamID::detect));

        processor.resetGateState();
        processor.updateHostDisplay();
        inForce.setName (name);

        if (hooks.refreshControls)
            hooks.refreshControls();

        if (traits.fillsActiveSlot)
            slots.saveToActiveSlot();
    }

    juce::Logger::writeToLog (traits.successLog + name);
}

bool PresetLoader::loadFactoryPreset (const juce::String& name)
{
    juce::ValueTree values;

    if (! presets.presetManager.loadFactoryPreset (name, values))
    {
        juce::Logger::writeToLog ("Failed to load factory preset, using default: " + name);
        return loadDefaultPreset();
    }

    juce::Logger::writeToLog ("Factory preset data loaded successfully, applying parameters...");
    apply (LoadPath::factory, name, values);
    return true;
}

bool PresetLoader::loadUserPresetFile (const juce::String& name)
{
    juce::Logger::writeToLog ("Loading preset: " + name);

    if (const auto found = presets.fetchUserPreset (name))
    {
        apply (found->origin == PresetOrigin::userFile ? LoadPath::tree : LoadPath::user, name, found->values);
        return true;
    }

    if (loadFromController (name))
        return true;

    const auto available = presets.presetManager.getAllPresetNames().joinIntoString (", ");
    juce::Logger::writeToLog ("Preset not found: " + name);
    juce::Logger::writeToLog ("Available presets: " + available);
    loadFailed ("Preset not found: " + name + "\n\nAvailable presets: " + available);
    return false;
}

bool PresetLoader::loadDefaultPreset()
{
    preview.exitPreviewMode();

    const auto& library = presets.presetManager;
    const auto factoryName = findIgnoringCase (library.getFactoryPresetNames(), PresetInForce::defaultName);
    const auto userName = findIgnoringCase (library.getUserPresetNames(), PresetInForce::defaultName);
    juce::ValueTree values;
    std::optional<FoundPreset> found;

    if (factoryName.isNotEmpty() && library.loadFactoryPreset (factoryName, values))
        found = FoundPreset { values, PresetOrigin::factory };
    else if (userName.isNotEmpty())
        found = presets.fetchUserPreset (userName);

    if (found.has_value())
    {
        apply (LoadPath::defaultPreset, PresetInForce::defaultName, found->values);
        return true;
    }

    if (loadFromController (PresetInForce::defaultName))
        return true;

    juce::Logger::writeToLog ("loadDefaultPreset: Default preset not found in any list");
    loadFailed ("Default preset not found.\n\nPlease check if the preset exists.");
    return false;
}

bool PresetLoader::loadPresetByName (const juce::String& name)
{
    return presets.isFactoryPreset (name) ? loadFactoryPreset (name) : loadUserPresetFile (name);
}

bool PresetLoader::loadFromController (const juce::String& name)
{
    if (! hooks.loadFromController)
        return false;

    preview.exitPreviewMode();
    const UndoHistory::ScopedStep step (undo);
    return hooks.loadFromController (name);
}

void PresetLoader::controllerLoaded (const juce::String& name)
{
    inForce.setName (name);
    processor.resetGateState();

    if (hooks.refreshControls)
        hooks.refreshControls();

    juce::Logger::writeToLog ("User preset loaded using new system: " + name);
}

void PresetLoader::loadFailed (const juce::String& message) const
{
    dialogs.showNotice (PresetDialogs::Look::styled, "Load Failed", message);
}

} // namespace fendracor
