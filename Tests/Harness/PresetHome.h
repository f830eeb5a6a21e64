#pragma once

#include "Harness/Harness.h"
#include "Presets/PresetManager.h"

// Folders of a test's own for the preset stores, and small helpers for their trees and files.

namespace fendracor
{

/** A user's folders and an installed bundle. A second store on the same folders is a restart, or another process. */
struct PresetHome
{
    TemporaryFolder root;
    PresetFolders folders { root / "Documents", root / "Profile", root / "VST3/Fendracor.vst3/Contents/x86_64-win" };

    juce::File listFile = root / "Profile/Library/Fendracor/presets.xml";
    juce::File userFolder = root / "Documents/Fendracor/Presets/User";
    juce::File userFile = root / "Documents/Fendracor/UserPresets.xml";
    juce::File factoryFile = folders.plugIn.getChildFile ("Fendracor_FactoryPresets.xml");
};

/** Creates the folders on the way, too. */
inline void writeFile (const juce::File& file, std::string_view bytes)
{
    ASSERT_TRUE (file.deleteFile() && file.create().wasOk());
    ASSERT_TRUE (bytes.empty() || file.appendData (bytes.data(), bytes.size()));
}

inline juce::ValueTree snapshotOf (std::initializer_list<juce::NamedValueSet::NamedValue> values)
{
    return { snapshotType, values };
}

inline juce::StringArray keysOf (const juce::ValueTree& tree)
{
    juce::StringArray keys;

    for (int i = 0; i < tree.getNumProperties(); ++i)
        keys.add (tree.getPropertyName (i).toString());

    return keys;
}

inline std::string joined (const juce::StringArray& texts)
{
    return texts.joinIntoString (",").toStdString();
}

/** Files that no store can read: empty, cut short, binary, too deep and too large. */
inline std::vector<std::string> unreadableDocuments()
{
    const auto repeated = [] (const char* text) { return juce::String::repeatedString (text, 50000).toStdString(); };

    return { "", R"(<PRESETS><PRESET name="Mine"><PRESET thresh)", std::string ("\0\x80\xfe<\xff", 5),
             repeated ("<PRESETS>") + repeated ("</PRESETS>"),
             "<PRESETS name=\"" + std::string (9 * 1024 * 1024, 'x') + "\"/>" };
}

/** Whether a file that was moved aside in the folder has exactly these bytes. */
inline bool wasKeptAside (const juce::File& folder, std::string_view bytes)
{
    return std::ranges::any_of (folder.findChildFiles (juce::File::findFiles, false, "*.unreadable"),
                                [&] (const juce::File& file)
                                {
                                    juce::MemoryBlock kept;
                                    return file.loadFileAsData (kept)
                                           && std::string_view (kept.begin(), kept.getSize()) == bytes;
                                });
}

} // namespace fendracor
