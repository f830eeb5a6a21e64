/*
 * Finds a preset by name and puts its values into the processor. Factory, user and default loads
 * differ in where they look, but what they find goes through apply(), which ends a preview, writes
 * the parameters as one undo step, sets the name and refreshes the window. A name that the library
 * cannot supply goes to the newer controller, which writes the values itself and reports back
 * through controllerLoaded(). A factory preset that cannot be read falls back to the default
 * preset instead.
 */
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
    // The key by which traitsOf() finds the row.
    LoadPath path;
    std::span<const KeyDefault> defaults; ///< For what the preset lacks
    // False for factory presets only: loading one does not save it to the active A or B slot.
    bool fillsActiveSlot;
    const char* previewExitLog; ///< When a preview had to end first
    const char* successLog;
    // False where the log text is already complete without a name.
    bool successLogNamesPreset;
};

// The user and tree rows differ only in their success text; defaults and slot handling are the
// same.
constexpr LoadPathTraits loadPaths[] {
    { LoadPath::factory, factoryPresetDefaults, false, "Preview mode exited before loading factory preset",
      "Factory preset loaded: ", true },
    { LoadPath::user, userPresetDefaults, true, "Preview mode exited before loading user preset",
      "User preset loaded successfully: ", true },
    { LoadPath::tree, userPresetDefaults, true, "Preview mode exited before loading user preset",
      "Preset loaded from ValueTree: ", true },
    { LoadPath::defaultPreset, factoryPresetDefaults, true, "Preview mode exited before loading default preset",
      "Default preset loaded successfully", false },
};

/** Written by every path after the core keys, with these values when the preset lacks them. */
constexpr KeyDefault extraNumbers[] { { ParamID::saturation, 0.0f } };

// The path must have a row in the table, because the search result is dereferenced as it stands.
// The reference stays valid, since the table is static.
const LoadPathTraits& traitsOf (LoadPath path)
{
    return *std::ranges::find (loadPaths, path, &LoadPathTraits::path);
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

// Does nothing without a preview, so it can be called at several stages of one load. A load
// function calls it before it searches, and the call in apply() then finds nothing left to end or
// log.
void PresetLoader::endPreview (LoadPath path)
{
    if (! preview.isPreviewMode())
        return;

    preview.exitPreviewMode();
    juce::Logger::writeToLog (traitsOf (path).previewExitLog);
}

void PresetLoader::apply (LoadPath path, const juce::String& name, const juce::ValueTree& values)
{
    const auto& traits = traitsOf (path);
    auto& parameters = processor.parameters;

    // Ends before the undo step opens, so that leaving the preview is not recorded as part of the
    // load.
    endPreview (path);

    {
        // The step covers the parameters, the name and the slot, and closes at the end of this
        // block, before the menu is refreshed.
        const UndoHistory::ScopedStep step (undo);

        applyNumbers (parameters, values, traits.defaults);
        applyFlag (parameters, values, ParamID::reverse);
        applyNumbers (parameters, values, extraNumbers);
        applyFlag (parameters, values, ParamID::bypass);
        // Read back from the parameter, so this must come after the writes; earlier it would give
        // the mode from before the load.
        processor.currentDetectionMode = DetectionMode::forStep ((int) getParameterValue (parameters, ParamID::detect));

        processor.resetGateState();
        processor.updateHostDisplay();
        // Also calls inForce.onChanged, through which the menu's current item follows.
        inForce.setName (name);

        if (hooks.refreshControls)
        {
            hooks.refreshControls();

            // These lines report what the hook has just refreshed, so they are logged only when
            // there is one.
            if (path == LoadPath::factory)
                for (const auto* line :
                     { "UI updated from factory preset parameters", "Fader graph updated from factory preset",
                       "Waveform repainted for factory preset" })
                    juce::Logger::writeToLog (line);
        }

        // Comes after the writes, so that the slot takes the new values.
        if (traits.fillsActiveSlot)
            slots.saveToActiveSlot();
    }

    if (hooks.refreshMenu)
        hooks.refreshMenu();

    // For a user preset named Warm this logs "User preset loaded successfully: Warm"; the default
    // preset logs its fixed text alone.
    juce::Logger::writeToLog (traits.successLogNamesPreset ? traits.successLog + name
                                                           : juce::String (traits.successLog));
}

// Returns true if some preset was loaded, which may be the default one: the name in force is then
// "Default", not the name asked for. An exception is logged and shown to the user, and gives
// false.
bool PresetLoader::loadFactoryPreset (const juce::String& name)
{
    const FailureNotice failure { PresetDialogs::Look::styled, "Load Failed",
                                  "An error occurred while loading the factory preset:\n\n",
                                  "An unknown error occurred while loading the factory preset." };
    // Set only once a load has finished, so a throw on the way leaves it false.
    auto loaded = false;

    guardedWithNotice (dialogs, failureOf ("loadFactoryPreset"), failure,
                       [&]
                       {
                           // Ends the preview before the library is asked, so it is over even if
                           // the preset cannot be read.
                           endPreview (LoadPath::factory);
                           juce::ValueTree values;

                           if (! presets.presetManager.loadFactoryPreset (name, values))
                           {
                               juce::Logger::writeToLog ("Failed to load factory preset, using default: " + name);
                               loaded = loadDefaultPreset();
                               return;
                           }

                           juce::Logger::writeToLog ("Factory preset data loaded successfully, applying parameters...");
                           apply (LoadPath::factory, name, values);
                           loaded = true;
                       });

    juce::Logger::writeToLog ("Preview mode completely disabled for loaded factory preset");
    return loaded;
}

// Asks the preset source first, then the newer controller, and reports a failure only when neither
// has the preset. Unlike the factory load, it does not fall back to the default preset.
bool PresetLoader::loadUserPresetFile (const juce::String& name)
{
    juce::Logger::writeToLog ("Loading preset: " + name);

    if (const auto found = presets.fetchUserPreset (name))
    {
        // The origin only selects the success text here, as the two paths are otherwise alike.
        apply (found->origin == PresetOrigin::userFile ? LoadPath::tree : LoadPath::user, name, found->values);
        return true;
    }

    if (loadFromController (name))
        return true;

    const auto listed = presets.presetManager.getAllPresetNames();

    // A listed name means the preset is known but could not be read; an unlisted one gets a
    // message that names the presets there are.
    if (listed.contains (name))
    {
        juce::Logger::writeToLog ("Failed to load preset parameters for: " + name);
        loadFailed ("Failed to load user preset: " + name + "\n\nPlease check if the preset exists.");
        return false;
    }

    const auto available = listed.joinIntoString (", ");
    juce::Logger::writeToLog ("Preset not found: " + name);
    juce::Logger::writeToLog ("Available presets: " + available);
    loadFailed ("Preset not found: " + name + "\n\nAvailable presets: " + available);
    return false;
}

// A factory preset called Default comes before a user one, which is considered only if the factory
// list has none. If the chosen one yields no values, the newer controller is asked before the
// failure is reported.
bool PresetLoader::loadDefaultPreset()
{
    endPreview (LoadPath::defaultPreset);

    const auto& library = presets.presetManager;
    const auto factoryNames = library.getFactoryPresetNames(), userNames = library.getUserPresetNames();
    juce::Logger::writeToLog ("loadDefaultPreset: Factory presets: " + factoryNames.joinIntoString (", "));
    juce::Logger::writeToLog ("loadDefaultPreset: User presets: " + userNames.joinIntoString (", "));

    // Gives the name as the list spells it, for the lookups below, or an empty string if there is
    // none.
    const auto factoryName = findIgnoringCase (factoryNames, PresetInForce::defaultName);
    const auto userName = findIgnoringCase (userNames, PresetInForce::defaultName);
    std::optional<FoundPreset> found;

    if (factoryName.isNotEmpty())
    {
        juce::Logger::writeToLog ("loadDefaultPreset: Found Default in Factory presets");

        if (juce::ValueTree values; library.loadFactoryPreset (factoryName, values))
        {
            juce::Logger::writeToLog ("Default factory preset data loaded successfully, applying parameters...");
            found = FoundPreset { values, PresetOrigin::factory };
        }
    }
    else if (userName.isNotEmpty())
    {
        juce::Logger::writeToLog ("loadDefaultPreset: Found Default in User presets");
        found = presets.fetchUserPreset (userName);
    }

    if (found.has_value())
    {
        // The name in force becomes "Default" however the list spells it, so a user preset listed
        // as "default" is shown as "Default" too.
        apply (LoadPath::defaultPreset, PresetInForce::defaultName, found->values);
        return true;
    }

    if (loadFromController (PresetInForce::defaultName))
        return true;

    // Tells a default preset that exists but could not be loaded from one that is in neither list.
    if (factoryName.isNotEmpty() || userName.isNotEmpty())
    {
        juce::Logger::writeToLog ("Failed to load default preset parameters");
        loadFailed ("Failed to load default preset.\n\nPlease check if the preset exists.");
    }
    else
    {
        juce::Logger::writeToLog ("loadDefaultPreset: Default preset not found in any list");
        loadFailed ("Default preset not found.\n\nPlease check if the preset exists.");
    }

    return false;
}

// Without the hook it answers false and leaves a preview running. Otherwise the preview ends first
// and the controller's writes form one undo step, which closes only after the hook has returned.
bool PresetLoader::loadFromController (const juce::String& name)
{
    if (! hooks.loadFromController)
        return false;

    preview.exitPreviewMode();
    const UndoHistory::ScopedStep step (undo);
    return hooks.loadFromController (name);
}

// Called once the controller has loaded a preset. It writes no parameters, but brings the name,
// the gate and the controls into line.
void PresetLoader::controllerLoaded (const juce::String& name)
{
    inForce.setName (name);
    processor.resetGateState();

    if (hooks.refreshControls)
        hooks.refreshControls();

    juce::Logger::writeToLog ("User preset loaded using new system: " + name);
}

// Refreshes the menu as well, because a load that ends here never reached apply(), which does so
// on success.
void PresetLoader::loadFailed (const juce::String& message) const
{
    dialogs.showNotice (PresetDialogs::Look::styled, "Load Failed", message);

    if (hooks.refreshMenu)
        hooks.refreshMenu();
}

} // namespace fendracor
