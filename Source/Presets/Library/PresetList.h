#pragma once

#include "Presets/PresetEntry.h"

#include <set>

namespace fendracor
{

class PresetListFile;

/** The factory presets and those saved beside them, kept in step with presets.xml. Other processes write that
    file too, so it is read again before every rewrite. One thread at a time.
*/
class PresetList
{
public:
    /** The document must outlive the list. */
    PresetList (const juce::File& profileFolder, std::string_view factoryDocument);

    const PresetEntries& getEntries() const { return presets; }

    /** Replaces or appends. If the file cannot be written the result is false, and the next rewrite tries again. */
    bool save (const juce::String& name, const juce::ValueTree& preset);

    /** False, with nothing removed, if there is no such entry or the file cannot be written. */
    bool remove (const juce::String& name);

    /** Reads the factory presets anew and sorts the whole list. False if the document has none. */
    bool reloadFactoryPresets();

private:
    void takeOverChanges (const PresetListFile& file);
    bool commit (const PresetListFile& file, const PresetEntries& newPresets);

    const juce::File profile;
    const std::string_view document;
    PresetEntries presets;
    std::set<juce::String> unwritten; ///< Names whose entry here is newer than the file's
};

} // namespace fendracor
