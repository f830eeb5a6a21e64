/*
 * Reads and writes the whole preset list as one XML file, in which each entry is a wrapper that
 * carries the name and holds the preset's tree as its child. Constructing the object already
 * creates the folder if need be. Loading tells a list without entries from a file that is missing
 * or unusable, and saving relies on that before it overwrites anything.
 */
#include "Presets/Library/PresetListFile.h"

#include "Support/SafeRead.h"
#include "Support/SafeWrite.h"

#include <set>

namespace fendracor
{
namespace
{

juce::File getPresetsFile (const juce::File& profileFolder)
{
    const auto folder = profileFolder.getChildFile ("Library").getChildFile ("Fendracor");
    juce::Logger::writeToLog ("Preset directory: " + folder.getFullPathName());

    if (! folder.exists())
    {
        const auto result = folder.createDirectory();
        juce::Logger::writeToLog (result.wasOk() ? "Created preset directory: " + folder.getFullPathName()
                                                 : "Failed to create preset directory: " + result.getErrorMessage());
    }

    const auto file = folder.getChildFile ("presets.xml");
    juce::Logger::writeToLog ("Preset file path: " + file.getFullPathName());
    return file;
}

} // namespace

PresetListFile::PresetListFile (const juce::File& profileFolder) : file (getPresetsFile (profileFolder)) {}

std::optional<PresetEntries> PresetListFile::loadPresetsFromFile() const
{
    const auto root = readXmlFile (file);

    if (root == nullptr || root->getTagName() != PresetTag::list)
        return {};

    PresetEntries presets;
    std::set<juce::String> names;

    for (const auto& wrapper : toValueTree (*root))
    {
        const auto name = wrapper[PresetKey::name].toString();
        const auto preset = wrapper.getChild (0);

        // insert comes last, so a wrapper without a child does not use up its name: of an empty
        // "Pad" and a full one after it, the full one is kept. Of two full ones the first is.
        if (wrapper.hasType (PresetTag::preset) && preset.isValid() && names.insert (name).second)
            presets.push_back ({ name, preset });
    }

    return presets;
}

bool PresetListFile::savePresetsToFile (const PresetEntries& presets) const
{
    juce::ValueTree root (PresetTag::list);

    // A tree has one parent at most, so the file's tree gets copies and the caller's presets stay
    // as they are.
    for (const auto& [name, preset] : presets)
        root.appendChild ({ PresetTag::preset, { { PresetKey::name, name } }, { preset.createCopy() } }, nullptr);

    // A file with another root tag counts as unreadable too. Where it cannot be moved aside,
    // nothing is written over it.
    const auto isUnreadable = file.existsAsFile() && ! loadPresetsFromFile().has_value();
    const auto written = (! isUnreadable || moveUnreadableFileAside (file)) && writeXmlFile (file, *root.createXml());

    juce::Logger::writeToLog ((written ? "Presets saved successfully to: " : "Failed to write preset file: ")
                              + file.getFullPathName());
    return written;
}

} // namespace fendracor
