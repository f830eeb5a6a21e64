#pragma once

#include "Presets/Controller/NewPresetController.h"

namespace fendracor
{

/** The controller's presets: factory ones from a file beside the plug-in, and the user's from a file that every
    instance shares. It has nothing to do with PresetManager and its files. Message thread.
*/
class NewPresetController::PresetStore
{
public:
    explicit PresetStore (const PresetFolders& folders);

    /** The stored tree itself, factory presets first. Invalid if there is none. */
    juce::ValueTree findPreset (const juce::String& name) const;

    /** Replaces the user presets of the same name. False, with the preset not stored, unless it reached the file. */
    bool savePreset (const juce::ValueTree& preset);

    /** Without a factory file this adds the built-in default. A file that cannot be read changes nothing. */
    void loadFactoryPresets();
    void loadUserPresets();

    juce::File getUserPresetsFile() const { return userFile; }

private:
    void createDefaultPreset();
    bool replaceUserPreset (const juce::String& name, const juce::ValueTree& preset);

    const juce::File factoryFile, userFile;
    juce::ValueTree factoryPresets { "FACTORY_PRESETS" }, userPresets { "USER_PRESETS" };
};

} // namespace fendracor
