/*
 * Puts the preset list, the user's preset files, the comparison slots and the change listeners
 * behind one object. The list, the slots and the listeners are used under presetMutex, while the
 * file functions work without it. Saving and deleting files and reloading the factory presets go
 * through change, which notifies the listeners after a success. savePreset and deletePreset alter
 * the list without calling notifyListeners. Most operations run under a guard that gives a
 * fallback value, such as false, on failure.
 */
#include "Presets/PresetManager.h"

#include "Presets/Library/FactoryExport.h"

namespace fendracor
{
namespace
{

FailureTexts exceptionIn (const juce::String& operation)
{
    return { "Exception in " + operation + ": ", {} };
}

juce::ValueTree makeListPreset (const juce::ValueTree& state)
{
    // A copy, so removing the gains below leaves the caller's state as it was.
    auto preset = copyCoreKeys (PresetTag::preset, state);
    preset.removeProperty (ParamID::inputGain, nullptr);
    preset.removeProperty (ParamID::outputGain, nullptr);
    // A state without a category counts as the user's. setProperty returns the tree itself, and
    // the returned handle keeps its data alive after the local one is gone.
    return preset.setProperty (PresetKey::category, state.getProperty (PresetKey::category, PresetCategory::user),
                               nullptr);
}

template <typename Predicate>
juce::StringArray namesOf (const PresetEntries& entries, Predicate isWanted)
{
    juce::StringArray names;

    for (const auto& entry : entries)
        if (isWanted (entry))
            names.add (entry.name);

    return names;
}

// Leaves the target untouched and returns false if no entry matches.
template <typename Predicate>
bool copyFirst (const PresetEntries& entries, juce::ValueTree& target, Predicate isWanted)
{
    const auto entry = std::ranges::find_if (entries, isWanted);

    // A ValueTree is a handle to shared data. Without the copy, a caller that changes its target
    // would change the stored entry as well.
    if (entry != entries.end())
        target = entry->preset.createCopy();

    return entry != entries.end();
}

} // namespace

PresetManager& PresetManager::getInstance()
{
    // Created by the first call, which the language makes safe even if several threads arrive at
    // once.
    static PresetManager instance (PresetFolders::ofThisUser());
    return instance;
}

// The last initialiser reads through userFolder, so that member must be declared before favorites:
// members are initialised in the order of declaration. If the favourites cannot be read, the list
// starts empty.
PresetManager::PresetManager (const PresetFolders& folders, std::string_view factoryDocument)
    : plugInFolder (folders.plugIn),
      document (factoryDocument),
      userFolder (folders.documents),
      presets (folders.profile, factoryDocument),
      favorites (guardedOr (juce::StringArray(), silently(), [this] { return userFolder.loadFavorites(); }))
{
}

// The operation must have released presetMutex by the time it returns, since notifyListeners locks
// it. An operation that fails or returns false notifies nobody.
template <typename Operation>
bool PresetManager::change (const FailureTexts& texts, Operation&& operation)
{
    const auto changed = guardedOr (false, texts, operation);

    if (changed)
        notifyListeners();

    return changed;
}

//== The preset list ===================================================================================================
bool PresetManager::savePreset (const juce::String& name, const juce::ValueTree& state)
{
    const std::scoped_lock lock (presetMutex);
    // The preset is built inside the guard, so a failure there also ends in false.
    return guardedOr (false, failureOf ("Preset save"), [&] { return presets.save (name, makeListPreset (state)); });
}

bool PresetManager::loadPreset (const juce::String& name, juce::ValueTree& target) const
{
    const auto load = [&]
    {
        // The first entry of that exact name wins, whether factory or user preset.
        const auto found = copyFirst (presets.getEntries(), target, [&] (auto& entry) { return entry.name == name; });
        juce::Logger::writeToLog ((found ? "Loaded preset: " : "Preset not found: ") + name);
        return found;
    };

    // The lambda above runs under this lock, so the list cannot change between the search and the
    // copy.
    const std::scoped_lock lock (presetMutex);
    return guardedOr (false, failureOf ("Preset load"), load);
}

bool PresetManager::loadFactoryPreset (const juce::String& name, juce::ValueTree& target) const
{
    const std::scoped_lock lock (presetMutex);
    // Without the category test, a user preset of the same name that stands earlier in the list
    // would be taken.
    return copyFirst (presets.getEntries(), target,
                      [&] (auto& entry) { return entry.name == name && ! entry.isUserPreset(); });
}

bool PresetManager::deletePreset (const juce::String& name)
{
    const std::scoped_lock lock (presetMutex);
    return guardedOr (false, silently(), [&] { return presets.remove (name); });
}

bool PresetManager::presetExists (const juce::String& name) const
{
    const std::scoped_lock lock (presetMutex);
    return std::ranges::any_of (presets.getEntries(), [&] (auto& entry) { return entry.name == name; });
}

juce::StringArray PresetManager::getAllPresetNames() const
{
    const std::scoped_lock lock (presetMutex);
    // The default is left out here and put back in front after the sort, so it appears once, and
    // even if the list lacks it. "Vocal", "Default", "bass" become "Default", "bass", "Vocal", as
    // the sort ignores case.
    auto names = namesOf (presets.getEntries(), [] (auto& entry) { return entry.name != defaultPresetName; });
    names.sort (true);
    names.insert (0, defaultPresetName);
    return names;
}

juce::StringArray PresetManager::getFactoryPresetNames() const
{
    const std::scoped_lock lock (presetMutex);
    return namesOf (presets.getEntries(), [] (auto& entry) { return ! entry.isUserPreset(); });
}

juce::StringArray PresetManager::getUserPresetNames() const
{
    // The files are read before the lock is taken, so a slow disk does not hold up other users of
    // the list.
    auto names = listPresetNamesInDirectory (getUserPresetsDirectory(), true);
    std::set<juce::String> listed (names.begin(), names.end());

    const std::scoped_lock lock (presetMutex);
    // insert fails for a name already present, which drops entries that a file has listed. Files
    // "Kick", "Kick" and entries "Kick", "Snare" give "Kick", "Kick", "Snare": duplicates among
    // the files stay.
    names.addArray (namesOf (presets.getEntries(),
                             [&] (auto& entry) { return entry.isUserPreset() && listed.insert (entry.name).second; }));
    return names;
}

void PresetManager::reloadFactoryPresets()
{
    change (failureOf ("Factory presets reload"),
            [this]
            {
                // Released when the lambda ends, before change calls the listeners.
                const std::scoped_lock lock (presetMutex);
                return presets.reloadFactoryPresets();
            });
}

//== Preset files ======================================================================================================
juce::StringArray PresetManager::getUserPresetNamesInCategory (const juce::String& category) const
{
    return userFolder.getNamesInCategory (category);
}

juce::File PresetManager::getPresetFile (const juce::String& name, const juce::String& category) const
{
    return userFolder.getPresetFile (name, category);
}

bool PresetManager::loadPresetFromFile (const juce::File& file, juce::ValueTree& target) const
{
    return guardedOr (false, exceptionIn ("loadPresetFromFile"), [&] { return readPresetValues (file, target); });
}

bool PresetManager::savePresetToFile (const juce::String& name, const juce::ValueTree& parameters,
                                      const juce::String& category)
{
    // The path is looked up inside the guard as well. A refused category gives File(), which write
    // turns down, so the result is false and no listener is called.
    return change (exceptionIn ("savePresetToFile"),
                   [&] { return userFolder.write (getPresetFile (name, category), name, parameters); });
}

bool PresetManager::overwritePresetFile (const juce::File& file, const juce::String& name,
                                         const juce::ValueTree& parameters)
{
    // No lookup by name: the file takes on the given name, even if it held another one before.
    return change (exceptionIn ("overwritePresetFile"), [&] { return userFolder.write (file, name, parameters); });
}

bool PresetManager::deletePresetFile (const juce::String& name, const juce::String& category)
{
    // For an unknown name, getPresetFile gives the path that a save would use. If nothing exists
    // there, remove returns false.
    return change (exceptionIn ("deletePresetFile"),
                   [&] { return userFolder.remove (getPresetFile (name, category)); });
}

bool PresetManager::deletePresetFile (const juce::File& file)
{
    return change (exceptionIn ("deletePresetFile"), [&] { return userFolder.remove (file); });
}

juce::File PresetManager::getFactoryPresetsDirectory() const
{
    // Two levels up from the library's folder: "Plugins/A.vst3/Contents/x86_64-win" leads to the
    // bundle "Plugins/A.vst3", and so to "Plugins/FactoryPresets" beside it.
    const auto bundle = plugInFolder.getParentDirectory().getParentDirectory();
    const auto folder = bundle.getSiblingFile ("FactoryPresets");
    ensureDirectoryExists (folder);
    return folder;
}

bool PresetManager::restoreFactoryPresets()
{
    const auto source = juce::File::getCurrentWorkingDirectory().getChildFile ("Source/factory_presets.xml");
    const auto restored =
        guardedOr (false, exceptionIn ("restoreFactoryPresets"),
                   [&] { return exportFactoryPresets (source, document, getFactoryPresetsDirectory()); });

    notifyListeners(); // An export that failed may still have written some files.
    return restored;
}

//== Slots =============================================================================================================
void PresetManager::saveSlot (SharedSlot& slot, const juce::ValueTree& snapshot)
{
    // SharedSlot does no locking of its own, so saving and loading a slot must both hold this
    // lock.
    const std::scoped_lock lock (presetMutex);
    slot.save (snapshot);
}

bool PresetManager::loadSlot (const SharedSlot& slot, juce::ValueTree& target) const
{
    const std::scoped_lock lock (presetMutex);
    return slot.load (target);
}

//== Changes ===========================================================================================================
void PresetManager::addListener (std::function<void()> listener)
{
    const std::scoped_lock lock (presetMutex);
    // Listeners run on the thread that made the change, which need not be the message thread.
    listeners.push_back (std::move (listener));
}

void PresetManager::notifyListeners() const
{
    // Called with the lock free, so that a listener can ask what has changed.
    std::unique_lock lock (presetMutex);
    // A copy, so a listener may add another during the round without disturbing the loop. The new
    // one is first called at the next change.
    const auto listenersToCall = listeners;
    lock.unlock();

    // Guarded one by one, so that a listener that throws does not keep the rest from being called.
    for (const auto& listener : listenersToCall)
        guarded (silently(), listener);
}

} // namespace fendracor
