/*
 * Turns a preset name and a category into a file below one root folder, and writes or deletes such
 * files. Lookups trust the name stored inside a document, so the file name is just a first guess.
 * getCategoryFolder accepts or refuses the category, getPresetFile builds on it, and
 * findPresetFile tries getPresetFile per category before it searches the whole tree. No state is
 * kept besides the root path, so lookups read the disk each time.
 */
#include "Presets/Library/UserPresetFolder.h"

#include "Presets/Library/PresetDocument.h"
#include "Presets/Library/PresetListing.h"
#include "Presets/PresetEntry.h"
#include "Support/SafeRead.h"
#include "Support/SafeWrite.h"

namespace fendracor
{
namespace
{

std::optional<juce::File> findByName (const juce::Array<juce::File>& files, const juce::String& name)
{
    const auto* file = std::ranges::find (files, name, readPresetName);
    // A file without a readable name yields an empty one, so an empty search would match the first
    // such file.
    return name.isNotEmpty() && file != files.end() ? std::optional (*file) : std::nullopt;
}

/** Names are exact, as everywhere else: where the file system ignores case, "kick" must not overwrite "Kick". */
bool holdsAnotherPreset (const juce::File& file, const juce::String& name)
{
    const auto holder = readPresetName (file);
    return holder.isNotEmpty() && holder != name;
}

} // namespace

UserPresetFolder::UserPresetFolder (const juce::File& documentsFolder)
    : root (documentsFolder.getChildFile ("Fendracor").getChildFile ("Presets").getChildFile ("User"))
{
}

juce::File UserPresetFolder::getDirectory() const
{
    // Repeated on each call, so a folder deleted in the meantime comes back.
    ensureDirectoryExists (root);
    return root;
}

juce::StringArray UserPresetFolder::getCategories() const
{
    juce::StringArray names;

    for (const auto& folder : listSubFolders (getDirectory()))
        names.add (folder.getFileName());

    return names;
}

juce::StringArray UserPresetFolder::getNamesInCategory (const juce::String& category) const
{
    const auto folder = getCategoryFolder (category);
    return folder.has_value() ? listPresetNamesInDirectory (*folder, false) : juce::StringArray();
}

juce::StringArray UserPresetFolder::loadFavorites() const
{
    // Typed by hand: older editors on Windows save in its code page rather than in UTF-8.
    return juce::StringArray::fromLines (
        readTextFile (getDirectory().getChildFile ("favorites.txt"), TextEncoding::unicodeOrCodePage)
            .value_or (juce::String()));
}

juce::File UserPresetFolder::getPresetFile (const juce::String& name, const juce::String& category) const
{
    const auto folder = getCategoryFolder (category);

    if (! folder.has_value())
        return {};

    auto file = entryIn (*folder, presetFileName (name));

    // A copy made in a file browser holds the same name, and must not be taken for the original.
    if (readPresetName (file) == name)
        return file;

    // The file may have been renamed in a file browser, so the names inside the category's other
    // files decide.
    if (const auto renamed = findByName (listPresetFiles (*folder, false), name))
        return *renamed;

    // If the plain file holds "kick" and "Kick" is wanted, the suffix "_2" is tried, then "_3", up
    // to the first file that holds no other preset's name.
    for (int number = 2; holdsAnotherPreset (file, name); ++number)
        file = entryIn (*folder, presetFileName (name, "_" + juce::String (number)));

    return file;
}

juce::File UserPresetFolder::findPresetFile (const juce::String& name) const
{
    auto categories = getCategories();
    // The empty category is the root folder itself, tried after its sub-folders.
    categories.add ({});

    // getPresetFile may answer with a path that is still to be created, so findByName checks that
    // the file really holds the name.
    for (const auto& category : categories)
        if (const auto file = findByName ({ getPresetFile (name, category) }, name))
            return *file;

    // Reaches files nested deeper than one category level, which the loop does not visit.
    return findByName (listPresetFiles (root, true), name).value_or (juce::File());
}

bool UserPresetFolder::write (const juce::File& file, const juce::String& name, const juce::ValueTree& parameters) const
{
    const auto folder = file.getParentDirectory();

    // Also refuses the File() that getPresetFile returns for a bad category. The test comes first,
    // so that no folder is created outside the root.
    if (! file.isAChildOf (root) || ! ensureDirectoryExists (folder))
        return false;

    // The immediate parent gives the category: "User/Drums/Old/x" is stored as "Old".
    const auto category = folder == root ? PresetCategory::user : folder.getFileName();
    const auto document = makePresetDocument (name, category, juce::Time::getCurrentTime(), parameters);

    // No list shows a file without a readable name, so nobody has agreed to overwrite it.
    const auto isUnlisted = file.existsAsFile() && readPresetName (file).isEmpty();
    // If the unreadable file cannot be moved aside, nothing is written and its content stays.
    const auto written = (! isUnlisted || moveUnreadableFileAside (file)) && writeXmlFile (file, *document);

    juce::Logger::writeToLog ((written ? "Preset saved to file: " : "Failed to write preset file: ")
                              + file.getFullPathName());
    return written;
}

bool UserPresetFolder::remove (const juce::File& file) const
{
    // deleteFile reports success for a missing file, hence the separate test for existence.
    if (! file.isAChildOf (root) || ! file.existsAsFile())
        return false;

    const auto deleted = file.deleteFile();
    juce::Logger::writeToLog ((deleted ? "Preset file deleted: " : "Failed to delete preset file: ")
                              + file.getFullPathName());
    return deleted;
}

std::optional<juce::File> UserPresetFolder::getCategoryFolder (const juce::String& category) const
{
    if (category.isEmpty())
        return getDirectory();

    // Windows drops the spaces after "..".
    if (category.containsAnyOf ("/\\") || category.containsOnly (". "))
    {
        // Reached for "Drums/Old" or "..", which would lead to another level than a category's
        // own. "v1.2" passes, as it holds more than dots and spaces.
        juce::Logger::writeToLog ("Invalid preset category: " + category);
        return {};
    }

    return entryIn (getDirectory(), category);
}

} // namespace fendracor
