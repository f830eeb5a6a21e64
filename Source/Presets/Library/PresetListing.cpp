#include "Presets/Library/PresetListing.h"

#include "Presets/Library/PresetDocument.h"

#include <filesystem>
#include <set>

namespace fendracor
{
namespace
{

juce::Array<juce::File> listEntries (const juce::File& folder, int kind, const juce::String& pattern)
{
    if (! folder.isDirectory())
        return {};

    auto entries = folder.findChildFiles (kind, false, pattern);
    std::ranges::sort (entries, {},
                       [] (const juce::File& file) { return std::pair (file.getFileName().toUpperCase(), file); });
    return entries;
}

void collectFiles (const juce::File& folder, std::set<std::filesystem::path>& visited, juce::Array<juce::File>& files)
{
    const auto path = folder.getFullPathName().toStdString();
    std::error_code error;
    const auto realPath = std::filesystem::canonical (std::u8string (path.begin(), path.end()), error);

    // Some virtual drives cannot resolve a path. There, only what may close a loop is left out.
    if (error ? folder.isSymbolicLink() : ! visited.insert (realPath).second)
        return;

    files.addArray (listPresetFiles (folder, false));

    for (const auto& subFolder : listSubFolders (folder))
        collectFiles (subFolder, visited, files);
}

} // namespace

juce::Array<juce::File> listSubFolders (const juce::File& folder)
{
    return listEntries (folder, juce::File::findDirectories, "*");
}

juce::Array<juce::File> listPresetFiles (const juce::File& folder, bool recursive)
{
    if (! recursive)
        return listEntries (folder, juce::File::findFiles, juce::String ("*") + presetFileExtension);

    std::set<std::filesystem::path> visited;
    juce::Array<juce::File> files;
    collectFiles (folder, visited, files);
    return files;
}

juce::StringArray listPresetNamesInDirectory (const juce::File& folder, bool recursive)
{
    juce::StringArray names;

    for (const auto& file : listPresetFiles (folder, recursive))
        if (const auto name = readPresetName (file); name.isNotEmpty())
            names.add (name);

    return names;
}

} // namespace fendracor
