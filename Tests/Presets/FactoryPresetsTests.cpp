/*
 * Checks the factory presets through PresetManager: their order and content, the built-in table
 * that replaces an unusable document, reloading, and the export to files. Each test gets a fresh
 * manager on the fixture's folders; those that need other input build a second manager from a
 * document of their own. Failures are judged by the result and by the captured log together.
 */
#include "Harness/FullDisk.h"
#include "Harness/PresetHome.h"
#include "Presets/Library/FactoryExport.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

// PresetHome is a base, so it is constructed before the manager that uses the folders. The log
// comes before the manager too, and so can hear what it reports while loading.
struct FactoryPresets : testing::Test, PresetHome
{
    LogCapture log;
    PresetManager manager { folders };
    juce::ValueTree preset;
};

TEST_F (FactoryPresets, ComeInTheOrderOfTheHostsPrograms)
{
    EXPECT_EQ (joined (manager.getFactoryPresetNames()),
               "Default,Acoustic Guitar,Ambient,Ambient Reverse,Drum Gate,Drum Reverse,Electric Guitar,Hard Gate,"
               "Hi-Hat,Hi-Hat-Reverse,Kick Drum,Kick-Jazz,Kick-Tight1,Piano,Snare Drum,Snare-Deep,Snare-Deep2,"
               "Snare-Deep3,Snare-Deep4,Snare-ghostnote,Soft Gate,Synth Lead,Tight Kick,Vocal Clean,Vocal Gate,"
               "Vocal Reverse");

    // One preset is checked in depth, so that a right list of names with wrong content does not
    // pass.
    ASSERT_TRUE (manager.loadFactoryPreset ("Kick Drum", preset));
    EXPECT_EQ (preset.getNumProperties(), 21);
    EXPECT_EQ (preset["hold"].toString(), "60");
    EXPECT_EQ (preset["category"].toString(), "Drums");
}

TEST_F (FactoryPresets, TheFallbackTableAgreesWithTheDocument)
{
    const PresetManager fallback (folders, "");
    const auto names = fallback.getFactoryPresetNames();
    ASSERT_EQ (names.size(), 26);
    // The document has "Acoustic Guitar" at this place, so the name shows that the list really
    // came from the table, which keeps another order.
    EXPECT_EQ (names[1], "Vocal Gate");

    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        juce::ValueTree builtIn;
        ASSERT_TRUE (fallback.loadFactoryPreset (name, builtIn) && manager.loadFactoryPreset (name, preset));

        // The fallbacks differ on purpose: the table may leave out a key that has its default
        // value, while a key missing from the document reads as 99 and fails the comparison.
        for (const auto& [key, value] : factoryPresetDefaults)
            EXPECT_FLOAT_EQ (getFloatFromVar (builtIn[key], value), getFloatFromVar (preset[key], 99.0f)) << key;

        EXPECT_EQ (builtIn["category"].toString(), preset["category"].toString());
        // Holds for four of the names, among them "Hi-Hat-Reverse"; for the other 22 the flag has
        // to be off.
        EXPECT_EQ (isReversed (builtIn), name.contains ("Reverse"));
        EXPECT_EQ (isReversed (preset), name.contains ("Reverse"));
    }
}

TEST_F (FactoryPresets, AnUnusableDocumentIsLoggedAndReplaced)
{
    // Three ways to be unusable: XML that is cut off, a root in lower case, and a sound structure
    // in which the PRESET has no name and the named element is no PRESET.
    for (const auto& [document, line] :
         { std::pair ("<PRESETS>", "Failed to parse factory presets XML data"),
           std::pair ("<presets><PRESET name='A'/></presets>", "Invalid factory presets XML structure"),
           std::pair ("<PRESETS><PRESET/><OTHER name='A'/></PRESETS>", "Loaded 0 factory presets from XML") })
    {
        // Without this, the "using hardcoded presets" line of an earlier round would satisfy the
        // check in the next.
        log.clear();
        EXPECT_EQ (PresetManager (folders, document).getFactoryPresetNames().size(), 26);
        EXPECT_TRUE (log.contains (line) && log.contains ("using hardcoded presets")) << document;
    }
}

TEST_F (FactoryPresets, LoseViewSettingsAndGainACategory)
{
    const PresetManager other (folders, "<PRESETS><PRESET name='A' theme='3' hold='5' bufferSize='1'/></PRESETS>");

    ASSERT_TRUE (other.loadFactoryPreset ("A", preset));
    // theme and bufferSize are gone, hold stays, and the missing category is added at the end.
    EXPECT_EQ (joined (keysOf (preset)), "name,hold,category");
    EXPECT_EQ (preset["category"].toString(), "All");
}

TEST_F (FactoryPresets, AReloadBringsBackDeletedOnesAndKeepsTheUsers)
{
    // Taken before the deletion, so the comparison at the end covers both the return of "Piano"
    // and its old place in the order.
    const auto names = manager.getFactoryPresetNames();
    // One user preset is saved before the deletion is checked and one after it; both must survive
    // the reload.
    ASSERT_TRUE (manager.savePreset ("Mine", {}) && manager.deletePreset ("Piano"));
    ASSERT_TRUE (manager.savePreset ("Yours", {}));
    EXPECT_FALSE (manager.presetExists ("Piano"));

    juce::StringArray seenByListener;
    manager.addListener ([] { throw std::runtime_error ("must not stop the next listener"); });
    // Reads the names inside the notification, which shows that the list is complete again before
    // listeners are told. It also proves that the exception from the first listener did not end
    // the round.
    manager.addListener ([&] { seenByListener = manager.getFactoryPresetNames(); });
    manager.reloadFactoryPresets();

    EXPECT_EQ (seenByListener, names);
    EXPECT_EQ (joined (manager.getUserPresetNames()), "Mine,Yours");
}

TEST_F (FactoryPresets, AreExportedBesideTheBundleFromTheEmbeddedDocument)
{
    ASSERT_TRUE (manager.restoreFactoryPresets());
    EXPECT_EQ (listPresetNamesInDirectory (root / "VST3/FactoryPresets", false).size(), 26);

    // The space in the preset's name becomes an underscore in the file name.
    const auto document = readXmlFile (root / "VST3/FactoryPresets/Drum_Reverse.qzp");
    ASSERT_NE (document, nullptr);
    EXPECT_THAT (joined (keysOf (toValueTree (*document))), testing::StartsWith ("name,category,version,threshold,"));
    EXPECT_EQ (document->getStringAttribute ("category"), "Drums");
    EXPECT_EQ (document->getStringAttribute ("reverse"), "1");
}

TEST_F (FactoryPresets, AnExportSucceedsOnlyIfEveryPresetWasWritten)
{
    // A folder in the place of the file makes just this one write fail: 25 of 26 are written, and
    // the whole export counts as failed.
    ASSERT_TRUE ((root / "VST3/FactoryPresets/Piano.qzp").createDirectory());
    EXPECT_FALSE (manager.restoreFactoryPresets());
    EXPECT_TRUE (log.contains ("Restored 25 factory presets"));

    const FullDisk fullDisk;
    EXPECT_FALSE (manager.restoreFactoryPresets());
    // The count covers this run alone; the files left by the first export do not add to it.
    EXPECT_TRUE (log.contains ("Restored 0 factory presets"));
}

TEST_F (FactoryPresets, AnExportPrefersASourceFile)
{
    const auto source = root / "source.xml", folder = manager.getFactoryPresetsDirectory();
    // Offers the embedded document every time as well, so each result shows which of the two was
    // used.
    const auto exportWith = [&] (const char* text)
    {
        writeFile (source, text);
        return exportFactoryPresets (source, embeddedFactoryDocument(), folder);
    };

    // A broken source fails the export; the embedded document does not step in for it. The same
    // holds below for a source without a named element.
    EXPECT_FALSE (exportWith ("<cut"));
    EXPECT_TRUE (log.contains ("Failed to parse factory presets XML"));
    EXPECT_FALSE (exportWith ("<ANY><PRESET/></ANY>"));

    // Root and element may have any tag here; only the name counts. The slash becomes an
    // underscore in the file name, so the file stays in the folder, while the listing still gives
    // "../Up". It is the sole entry, so nothing came from the embedded document.
    ASSERT_TRUE (exportWith ("<ANY><PRESET/><THING name='../Up'/></ANY>"));
    EXPECT_EQ (joined (listPresetNamesInDirectory (folder, false)), "../Up");
    // A missing category is exported as "Factory", whereas loading into the manager fills in
    // "All".
    EXPECT_EQ (readXmlFile (folder.getChildFile (".._Up.qzp"))->getStringAttribute ("category"), "Factory");
}

} // namespace
} // namespace fendracor
