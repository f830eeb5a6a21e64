#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <optional>

namespace fendracor
{

/** The user's preset files, in one folder and its category folders. A preset is known by the name inside its file.
    An empty category is the folder itself; one that is not a plain folder name is refused with a log line.
    Any thread but the audio thread.
*/
class UserPresetFolder
{
public:
    explicit UserPresetFolder (const juce::File& documentsFolder);

    /** Creates the folder if it is missing. */
    juce::File getDirectory() const;

    juce::StringArray getCategories() const;
    juce::StringArray getNamesInCategory (const juce::String& category) const;
    juce::StringArray loadFavorites() const;

    /** The category's file that holds this preset, or else the one that a save would create, which is numbered if
        another preset has the same file name. File() for a refused category.
    */
    juce::File getPresetFile (const juce::String& name, const juce::String& category) const;

    /** The file that holds this preset, looked for in the category folders first. File() if there is none. */
    juce::File findPresetFile (const juce::String& name) const;

    // These take a file from the two functions above, and refuse any outside the folder.
    bool write (const juce::File& file, const juce::String& name, const juce::ValueTree& parameters) const;
    bool remove (const juce::File& file) const;

private:
    std::optional<juce::File> getCategoryFolder (const juce::String& category) const;

    const juce::File root;
};

} // namespace fendracor
