/*
 * Tests presets that are stored one per file in the user folder, with subfolders as categories. A
 * preset is identified by the name inside its file, and the file name is merely derived from it,
 * so many tests make the two disagree. Others check that neither a name nor a category can lead
 * outside the folder, that links do not cause endless listing, and that a failed or refused write
 * leaves existing files alone. The favourites file, read when a manager is built, is tested last.
 */
#include "Harness/FullDisk.h"
#include "Harness/PresetHome.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

struct UserPresetFiles : testing::Test, PresetHome
{
    bool saveHold (const juce::String& name, int hold, const juce::String& category = {})
    {
        return manager.savePresetToFile (name, snapshotOf ({ { "hold", hold } }), category);
    }

    /** -1 if the preset is not there. */
    float holdOf (const juce::String& name) const
    {
        juce::ValueTree loaded;
        // For an unknown name findPresetFile gives an empty File, the load fails and the tree
        // stays invalid, which yields -1.
        manager.loadPresetFromFile (manager.findPresetFile (name), loaded);
        return getFloatFromVar (loaded["hold"], -1.0f);
    }

    juce::File at (const char* path) const { return userFolder.getChildFile (path); }
    // Counts from the root of the test home, not from the user folder, so files that land outside
    // it are noticed too.
    int countFiles() const { return root.path.findChildFiles (juce::File::findFiles, true).size(); }

    LogCapture log;
    PresetManager manager { folders };
    juce::ValueTree preset;
};

TEST_F (UserPresetFiles, AreWrittenInTheDocumentFormat)
{
    int numChanges = 0;
    manager.addListener ([&] { ++numChanges; });
    ASSERT_TRUE (manager.savePresetToFile ("Kick: Tight/Short?", snapshotOf ({ { "hold", 7.5 }, { "reverse", true } }),
                                           "Drums"));
    EXPECT_EQ (numChanges, 1);

    // The colon, the space, the slash and the question mark each become an underscore. The name
    // attribute keeps the original text.
    const auto file = at ("Drums/Kick__Tight_Short_.qzp");
    // The created time differs on each run and is matched by its shape. The flexible white space
    // allows for attributes wrapped onto new lines.
    EXPECT_THAT (
        file.loadFileAsString().toStdString(),
        testing::MatchesRegex ("<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\r\n\r\n"
                               "<PRESET name=\"Kick: Tight/Short\\?\" category=\"Drums\"\\s+version=\"1.0\"\\s+"
                               "created=\"[0-9-]{10}T[0-9:]{8}\\.[0-9]{3}[Z0-9:+-]+\"\\s+"
                               "hold=\"7.5\"\\s+reverse=\"1\"/>\r\n"));

    ASSERT_TRUE (manager.savePresetToFile ("Own", snapshotOf ({ { "category", "User" } }), "Drums"));
    // Attribute 0 is the name and 1 the category. A category in the snapshot wins over the folder,
    // so the file lies in Drums but says User.
    EXPECT_EQ (readXmlFile (at ("Drums/Own.qzp"))->getAttributeValue (1), "User");
}

TEST_F (UserPresetFiles, AreReadWithoutTheirDescription)
{
    writeFile (at ("a.qzp"), R"(<ANY name="A" hold="5" modified="x" version="2" extra="y" created=""><B/></ANY>)");

    ASSERT_TRUE (manager.loadPresetFromFile (at ("a.qzp"), preset));
    // The attributes that describe the file (name, modified, version, created) and the child
    // element are dropped. Unknown ones such as extra stay, and values remain strings.
    EXPECT_TRUE (preset.isEquivalentTo (snapshotOf ({ { "hold", "5" }, { "extra", "y" } })));

    EXPECT_FALSE (manager.loadPresetFromFile (userFolder, preset));
    EXPECT_TRUE (log.contains ("Preset file does not exist: "));
    // The two properties from the load before are still there, so a failed load does not touch the
    // caller's tree.
    EXPECT_EQ (preset.getNumProperties(), 2);
}

TEST_F (UserPresetFiles, AnyNameSurvivesAndStaysInsideTheFolder)
{
    // Each name would mean something else as a path: a home folder, a parent or an absolute
    // location. The category starts with a tilde for the same reason.
    for (const juce::String name : { u8"보컬 게이트", u8"🥁", u8"~root", u8"../../x", u8"/etc/x", u8".." })
    {
        ASSERT_TRUE (saveHold (name, 5, u8"~드럼")) << name;
        EXPECT_FLOAT_EQ (holdOf (name), 5) << name;
        EXPECT_EQ (manager.getUserPresetNamesInCategory (u8"~드럼"), juce::StringArray (name));
        // Exactly one level below the user folder, so no separator in the name was taken as a
        // path.
        EXPECT_EQ (manager.findPresetFile (name).getParentDirectory().getParentDirectory(), userFolder);
        EXPECT_TRUE (manager.deletePresetFile (name, u8"~드럼"));
    }

    EXPECT_EQ (countFiles(), 0);
}

TEST_F (UserPresetFiles, ACategoryCannotLeadOutOfTheFolder)
{
    // Lies beside the user folder but inside the test home, where countFiles can see it.
    const auto outside = at ("../x/Victim.qzp");
    writeFile (outside, "<PRESET name='Victim'/>");

    // Covers a relative way out, the bare parent, a backslash and an absolute path. Each must be
    // refused for saving, deleting, finding and listing alike.
    for (const auto& category :
         juce::StringArray ("../x", "..", "..\\x", outside.getParentDirectory().getFullPathName()))
    {
        SCOPED_TRACE (category);
        EXPECT_FALSE (saveHold ("New", 1, category));
        EXPECT_FALSE (manager.deletePresetFile ("Victim", category));
        EXPECT_EQ (manager.getPresetFile ("Victim", category), juce::File());
        EXPECT_TRUE (manager.getUserPresetNamesInCategory (category).isEmpty());
    }

    // The calls that take a File directly must check its location as well.
    EXPECT_FALSE (manager.overwritePresetFile (outside, "Other", {}));
    EXPECT_FALSE (manager.deletePresetFile (outside));
    EXPECT_EQ (readPresetName (outside), "Victim");
    EXPECT_EQ (countFiles(), 1);
}

TEST_F (UserPresetFiles, NamesThatShareAFileNameDoNotOverwriteEachOther)
{
    ASSERT_TRUE (saveHold ("A:B", 1));
    // "A?B" leads to the same file name as "A:B", so the delete has to compare the name inside the
    // file before removing it.
    EXPECT_FALSE (manager.deletePresetFile ("A?B", {}));

    // All three names map to A_B, so the later ones need other file names. The second save of
    // "A?B" must find its own file again instead of adding one.
    ASSERT_TRUE (saveHold ("A?B", 2) && saveHold ("A B", 3) && saveHold ("A?B", 4));
    EXPECT_EQ (joined (manager.getUserPresetNames()), "A:B,A?B,A B");
    EXPECT_FLOAT_EQ (holdOf ("A:B"), 1);
    EXPECT_FLOAT_EQ (holdOf ("A?B"), 4);

    // Deleting "A:B" frees the plain file name. Saving "A B" must still update the file it already
    // has, or the preset would be listed twice.
    ASSERT_TRUE (manager.deletePresetFile ("A:B", {}) && saveHold ("A B", 5));
    EXPECT_EQ (joined (manager.getUserPresetNames()), "A?B,A B");
    EXPECT_FLOAT_EQ (holdOf ("A B"), 5);
}

TEST_F (UserPresetFiles, NamesThatDifferInCaseAreTwoPresets)
{
    // What a file system that ignores case gives for "kick.qzp" when "Kick" was saved first.
    writeFile (at ("kick.qzp"), "<PRESET name='Kick' hold='1'/>");

    // kick.qzp already belongs to "Kick", so this save has to go to another file.
    ASSERT_TRUE (saveHold ("kick", 2));
    EXPECT_FLOAT_EQ (holdOf ("Kick"), 1);
    EXPECT_FLOAT_EQ (holdOf ("kick"), 2);
}

TEST_F (UserPresetFiles, APresetIsFoundRewrittenAndDeletedWhereItLives)
{
    writeFile (at ("Drums/Live/renamed.qzp"), "<PRESET name='Deep' hold='1'/>");
    // Found by the name inside the file, two folders down, although the file is called something
    // else. Overwriting then keeps that place, so the count stays at 1.
    const auto file = manager.findPresetFile ("Deep");
    EXPECT_EQ (file, at ("Drums/Live/renamed.qzp"));

    ASSERT_TRUE (manager.overwritePresetFile (file, "Deep", snapshotOf ({ { "hold", 2 } })));
    EXPECT_FLOAT_EQ (holdOf ("Deep"), 2);
    EXPECT_EQ (countFiles(), 1);

    EXPECT_TRUE (manager.deletePresetFile (file));
    EXPECT_FALSE (manager.deletePresetFile (file));
    EXPECT_EQ (manager.findPresetFile ("Deep"), juce::File());
}

TEST_F (UserPresetFiles, ACategoryComesBeforeTheFolderAndAnOriginalBeforeItsCopy)
{
    ASSERT_TRUE (saveHold ("Kick", 1) && saveHold ("Kick", 2, "Drums"));
    // "Copy of Kick.qzp" sorts before "Kick.qzp", so taking the first match would give 3. The file
    // named after the preset wins with 2, also over the 1 outside any category.
    writeFile (at ("Drums/Copy of Kick.qzp"), "<PRESET name='Kick' hold='3'/>");
    EXPECT_FLOAT_EQ (holdOf ("Kick"), 2);
}

TEST_F (UserPresetFiles, AreListedFolderByFolderEvenAroundALoop)
{
    ASSERT_TRUE (saveHold ("In B", 1, "B") && saveHold ("Top", 1) && saveHold ("In A", 1, "a"));
    writeFile (at ("a/Below/.hidden.qzp"), "<PRESET name='Top'/>");
    writeFile (at ("nameless.qzp"), "<PRESET/>");
    writeFile (at ("other.txt"), "<PRESET name='Other'/>");
    // Can be reached only through the link "home" below, which leads to a folder above its own
    // place and must not be followed.
    writeFile (root / "Elsewhere/x.qzp", "<PRESET name='Outside'/>");
    writeFile (root / "Shared/y.qzp", "<PRESET name='Shared'/>");

    // Only a link that leads back to where it stands closes a loop.
    ASSERT_TRUE (userFolder.createSymbolicLink (at ("a/up"), false)
                 && userFolder.createSymbolicLink (at ("B/up"), false)
                 && root.path.createSymbolicLink (at ("a/Below/home"), false)
                 && (root / "Shared").createSymbolicLink (at ("Linked"), false));

    // Each folder gives its own files first and then its subfolders, ignoring case. The second
    // "Top" comes from the hidden file in a/Below, and "Shared" from the one link that is
    // followed.
    EXPECT_EQ (joined (manager.getUserPresetNames()), "Top,In A,Top,In B,Shared");
    // Only folders directly below the user folder are categories, so "Below" is missing here and
    // its preset does not count towards "a".
    EXPECT_EQ (joined (manager.getUserCategories()), "a,B,Linked");
    EXPECT_EQ (joined (manager.getUserPresetNamesInCategory ("a")), "In A");
    EXPECT_EQ (joined (manager.getUserPresetNamesInCategory ({})), "Top");
}

TEST_F (UserPresetFiles, AnUnreadableOneHidesNothingAndIsNotOverwritten)
{
    ASSERT_TRUE (saveHold ("Sound", 1));

    for (const auto& bytes : unreadableDocuments())
    {
        writeFile (at ("Broken.qzp"), bytes);
        log.clear();

        // From the second round on, this also shows that the files moved aside are not listed as
        // presets.
        EXPECT_EQ (joined (manager.getUserPresetNames()), "Sound");
        EXPECT_FALSE (manager.loadPresetFromFile (at ("Broken.qzp"), preset));
        EXPECT_TRUE (log.contains ("Failed to parse preset file: "));

        // Would use the same file name as the unreadable file, which therefore has to be moved
        // aside first.
        EXPECT_TRUE (saveHold ("Broken", 2));
        EXPECT_TRUE (wasKeptAside (userFolder, bytes));
    }
}

TEST_F (UserPresetFiles, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    writeFile (at ("Taken"), "a file where the category's folder would be");
    EXPECT_FALSE (saveHold ("Mine", 1, "Taken"));
    ASSERT_TRUE (userFolder.getChildFile ("Folder.qzp").createDirectory()); // Where the file would go
    EXPECT_FALSE (saveHold ("Folder", 1));
    ASSERT_TRUE (saveHold ("Mine", 1));

    {
        const FullDisk fullDisk;
        EXPECT_FALSE (saveHold ("Mine", 2));
    }

    // One failure each for a file in place of the category folder, a folder in place of the file,
    // and the full disk.
    EXPECT_EQ (log.count ("Failed to write preset file: "), 3);
    EXPECT_FLOAT_EQ (holdOf ("Mine"), 1);
    // "Taken" and the saved "Mine" are left, so no failed write leaves a partial file behind.
    EXPECT_EQ (countFiles(), 2);
}

TEST_F (UserPresetFiles, FavouritesAreTheExactLinesAtStartUp)
{
    writeFile (at ("favorites.txt"), " Vocal Gate\r\n보컬\rKick Drum\n");
    // This manager was built before the file existed and does not pick it up later.
    EXPECT_TRUE (manager.favorites.isEmpty());
    // All three kinds of line ending split lines, and leading spaces are kept. The final line
    // break adds an empty entry, hence the comma at the end.
    EXPECT_EQ (joined (PresetManager (folders).favorites), " Vocal Gate,보컬,Kick Drum,");

    // As an older Windows editor saves it: in the system's code page, not in UTF-8.
    writeFile (at ("favorites.txt"), "Caf\xe9 Gate\r\n\x93Kick\x94");
    EXPECT_EQ (PresetManager (folders).favorites,
               juce::StringArray (juce::String (u8"Café Gate"), juce::String (u8"“Kick”")));

    // The length of 2 is given because the text would otherwise end at its null byte. The last
    // case, 9 MiB of line breaks, must give an empty list and not millions of empty names.
    for (const auto& bytes : { std::string(), std::string ("\0\x80", 2), std::string (9 * 1024 * 1024, '\n') })
    {
        writeFile (at ("favorites.txt"), bytes);
        EXPECT_TRUE (PresetManager (folders).favorites.isEmpty());
    }
}

} // namespace
} // namespace fendracor
