#pragma once

#include "Presets/Panels/NewPresetUI.h"
#include "Presets/PresetFolders.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

/** The second preset system: it saves and loads every parameter, and has a store and a panel of its own.
    Each editor owns one. Message thread.
*/
class NewPresetController
{
public:
    class PresetStore;

    explicit NewPresetController (juce::AudioProcessorValueTreeState& state,
                                  const PresetFolders& folders = PresetFolders::ofThisUser());
    ~NewPresetController();

    /** Both read the store's files again and refill the panel's list. */
    void initialize();
    void refresh();

    /** True if the preset was found and set at least one parameter, which the built-in "Default" never does. */
    bool loadPreset (const juce::String& name);

    /** True if the preset reached the user's file. */
    bool savePreset (const juce::String& name);

    /** Null if it could not be built. */
    std::unique_ptr<PresetStore> presetStore;
    std::unique_ptr<NewPresetUI> presetUI;

    /** Called with the name after a successful load. */
    std::function<void (const juce::String&)> onPresetLoaded;

    bool initialised = true; ///< The owner sets it again once initialize() has run

private:
    bool hasStore() const;
    void reload (const char* success, const char* failure);
    bool applyStoredPreset (const juce::String& name);
    bool storeParameters (const juce::String& name);

    juce::AudioProcessorValueTreeState& parameters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewPresetController)
};

} // namespace fendracor
