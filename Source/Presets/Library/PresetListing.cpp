#include "Presets/Library/PresetListing.h"

#include "Presets/Library/PresetDocument.h"

#include <algorithm>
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

std::filesystem::path realPathOf (const juce::File& folder, std::error_code& error)
{
    const auto path = folder.getFullPathName().toStdString();
    return std::filesystem::canonical (std::u8string (path.begin(), path.end()), error);
}

bool isWithin (const std::filesystem::path& path, const std::filesystem::path& folder)
{
    return std::mismatch (folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

/** A link back to a folder on the way here, such as the home folder or the root, is a loop: it is not followed,
    since walking all that it holds could take for ever.
*/
void collectFiles (const juce::File& folder, const std::filesystem::path& cameFrom,
                   std::set<std::filesystem::path>& visited, juce::Array<juce::File>& files)
{
    std::error_code error;
    const auto realPath = realPathOf (folder, error);

    // Some virtual drives cannot resolve a path. There, only what may close a loop is left out.
    if (error ? folder.isSymbolicLink()
              : (! cameFrom.empty() && isWithin (cameFrom, realPath)) || ! visited.insert (realPath).second)
        return;

    files.addArray (listPresetFiles (folder, false));

    for (const auto& subFolder : listSubFolders (folder))
        collectFiles (subFolder, realPath, visited, files);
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
    collectFiles (folder, {}, visited, files);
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
