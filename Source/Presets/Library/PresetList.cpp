/*
 * Holds the factory presets together with the user's, and ignores entries of the file that bear a
 * factory name. Saving and removing first take over what the file holds, then rewrite it whole
 * from the changed list. A name whose write failed is remembered, so that the next look at the
 * file does not bring back its older entry.
 */
#include "Presets/Library/PresetList.h"

#include "Presets/Library/FactoryPresets.h"
#include "Presets/Library/PresetListFile.h"
#include "Support/Guard.h"

#include <map>

namespace fendracor
{

// presets is built from document, so document must stay declared before it.
PresetList::PresetList (const juce::File& profileFolder, std::string_view factoryDocument)
    : profile (profileFolder), document (factoryDocument), presets (loadFactoryPresets (document))
{
    guarded (silently(), [this] { takeOverChanges (PresetListFile (profile)); });
}

bool PresetList::save (const juce::String& name, const juce::ValueTree& preset)
{
    // The factory preset would win again at the next start, and until then the host would lack a program.
    if (isFactoryPresetName (name))
    {
        juce::Logger::writeToLog ("Cannot save over factory preset: " + name);
        return false;
    }

    const PresetListFile file (profile);
    takeOverChanges (file);

    if (const auto entry = std::ranges::find (presets, name, &PresetEntry::name); entry != presets.end())
    {
        entry->preset = preset;
        juce::Logger::writeToLog ("Updated preset: " + name);
    }
    else
    {
        presets.push_back ({ name, preset });
        juce::Logger::writeToLog ("Created new preset: " + name);
    }

    unwritten.insert (name);
    return commit (file, presets);
}

bool PresetList::remove (const juce::String& name)
{
    const PresetListFile file (profile);
    takeOverChanges (file);

    // Works on a copy, so a failed write leaves the entry in the list.
    auto remaining = presets;
    const auto numRemoved = std::erase_if (remaining, [&] (const auto& entry) { return entry.name == name; });
    // commit comes first, so the file is rewritten, earlier unwritten changes included, even when
    // nothing matched.
    return commit (file, remaining) && numRemoved > 0;
}

bool PresetList::reloadFactoryPresets()
{
    // The loader appends, so without this the factory presets would stand twice.
    std::erase_if (presets, [] (const auto& entry) { return isFactoryPresetName (entry.name); });

    const auto loaded = loadFactoryPresetsFromXml (document, presets);
    juce::Logger::writeToLog (loaded ? "Factory presets reloaded from XML"
                                     : "Failed to reload factory presets from XML");
    return loaded;
}

void PresetList::takeOverChanges (const PresetListFile& file)
{
    std::map<juce::String, size_t> positions;

    // Positions rather than pointers, since push_back below may move the entries.
    for (size_t i = 0; i < presets.size(); ++i)
        positions.emplace (presets[i].name, i);

    // Without a readable file this list is empty and nothing changes. An entry that the file lacks
    // stays.
    for (const auto& stored : file.loadPresetsFromFile().value_or (PresetEntries()))
    {
        if (isFactoryPresetName (stored.name) || unwritten.contains (stored.name))
            continue;

        // The file holds only text, so an entry that has not changed keeps its tree, and with it its types.
        if (const auto known = positions.find (stored.name); known == positions.end())
            presets.push_back (stored);
        else if (auto& entry = presets[known->second]; ! stored.preset.isEquivalentTo (entry.preset))
            entry = stored;
    }
}

bool PresetList::commit (const PresetListFile& file, const PresetEntries& newPresets)
{
    if (! file.savePresetsToFile (newPresets))
        return false;

    // save passes presets itself, and the assignment then leaves it as it is. The whole list has
    // been written, so no name is still waiting.
    presets = newPresets;
    unwritten.clear();
    return true;
}

} // namespace fendracor
