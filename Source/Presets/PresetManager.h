#pragma once

#include "Presets/Library/FactoryPresets.h"
#include "Presets/Library/PresetDocument.h"
#include "Presets/Library/PresetList.h"
#include "Presets/Library/PresetListing.h"
#include "Presets/Library/SharedSlot.h"
#include "Presets/Library/UserPresetFolder.h"
#include "Presets/PresetFolders.h"

#include <mutex>

namespace fendracor
{

/** The preset library that all instances share: the preset list, the user's preset files, the favourites and the
    two comparison slots. Names are compared exactly. A load gives its target a copy, or leaves it untouched.
    Any thread but the audio thread.
*/
class PresetManager
{
public:
    static PresetManager& getInstance();

    /** The document must outlive the manager. */
    explicit PresetManager (const PresetFolders& folders, std::string_view factoryDocument = embeddedFactoryDocument());

    //== The preset list ===============================================================================================
    /** Keeps the state's core keys but the two gains, and its category. A factory preset's name is refused. */
    bool savePreset (const juce::String& name, const juce::ValueTree& state);

    bool loadPreset (const juce::String& name, juce::ValueTree& target) const;
    bool loadFactoryPreset (const juce::String& name, juce::ValueTree& target) const;

    /** True if an entry was removed, from the list's file too. Preset files are not touched. */
    bool deletePreset (const juce::String& name);

    bool presetExists (const juce::String& name) const;

    juce::StringArray getAllPresetNames() const;     ///< "Default", then the rest of the list, sorted
    juce::StringArray getFactoryPresetNames() const; ///< In the order of the host's programs
    juce::StringArray getUserPresetNames() const;    ///< Those of the preset files, then those of the list

    void reloadFactoryPresets();

    //== Preset files (see UserPresetFolder) ===========================================================================
    juce::File getUserPresetsDirectory() const { return userFolder.getDirectory(); }
    juce::StringArray getUserCategories() const { return userFolder.getCategories(); }
    juce::StringArray getUserPresetNamesInCategory (const juce::String& category) const;

    juce::File getPresetFile (const juce::String& name, const juce::String& category) const;

    /** The file that a user preset lives in, in whichever folder. File() if there is none. */
    juce::File findPresetFile (const juce::String& name) const { return userFolder.findPresetFile (name); }

    bool loadPresetFromFile (const juce::File& file, juce::ValueTree& target) const;

    bool savePresetToFile (const juce::String& name, const juce::ValueTree& parameters, const juce::String& category);

    /** Rewrites the file that findPresetFile or getPresetFile gave, in whichever folder it is. */
    bool overwritePresetFile (const juce::File& file, const juce::String& name, const juce::ValueTree& parameters);

    /** True if a file was deleted. */
    bool deletePresetFile (const juce::String& name, const juce::String& category);
    bool deletePresetFile (const juce::File& file);

    /** Beside the plug-in's bundle. Created if it is missing. */
    juce::File getFactoryPresetsDirectory() const;

    /** Writes the factory presets as preset files into that folder. True if every one was written. */
    bool restoreFactoryPresets();

    //== Slots =========================================================================================================
    void saveSlotA (const juce::ValueTree& snapshot) { saveSlot (slotA, snapshot); }
    void saveSlotB (const juce::ValueTree& snapshot) { saveSlot (slotB, snapshot); }
    bool loadSlotA (juce::ValueTree& target) const { return loadSlot (slotA, target); }
    bool loadSlotB (juce::ValueTree& target) const { return loadSlot (slotB, target); }

    //== Changes =======================================================================================================
    /** Called, on the thread that did it, when preset files or the factory presets have changed. */
    void addListener (std::function<void()> listener);

private:
    void saveSlot (SharedSlot& slot, const juce::ValueTree& snapshot);
    bool loadSlot (const SharedSlot& slot, juce::ValueTree& target) const;

    void notifyListeners() const;

    /** Runs a guarded operation, and tells the listeners if it reports success. */
    template <typename Operation>
    bool change (const FailureTexts& texts, Operation&& operation);

    const juce::File plugInFolder;
    const std::string_view document;
    const UserPresetFolder userFolder;

    mutable std::mutex presetMutex; ///< Guards the members from here to the listeners
    PresetList presets;
    SharedSlot slotA { "A" }, slotB { "B" };
    std::vector<std::function<void()>> listeners;

public:
    /** The lines of favorites.txt, as they were when the manager was created. */
    const juce::StringArray favorites;
};

} // namespace fendracor
