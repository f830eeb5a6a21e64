/*
 * Tests the preset list that PresetManager keeps in one XML file, and its slots A and B. Values
 * saved through one manager are mostly read back through another built on the same folders, which
 * plays the part of a restart or of a second process. Failing writes and damaged files are judged
 * by the return value, the log and what the file holds afterwards.
 */
#include "Harness/FullDisk.h"
#include "Harness/PresetHome.h"

namespace fendracor
{
namespace
{

struct PresetListStore : testing::Test, PresetHome
{
    // Takes the manager as an argument so that tests with two managers can choose which one saves.
    static bool saveHold (PresetManager& library, const juce::String& name, double hold)
    {
        return library.savePreset (name, snapshotOf ({ { "hold", hold } }));
    }

    /** -1 if the preset is not there. */
    float holdAfterRestart (const juce::String& name) const
    {
        juce::ValueTree loaded;
        PresetManager (folders).loadPreset (name, loaded);
        // When the load fails, loaded stays an invalid tree whose properties are void, and the
        // fallback of -1 comes through.
        return getFloatFromVar (loaded["hold"], -1.0f);
    }

    LogCapture log;
    PresetManager manager { folders };
    juce::ValueTree preset;
};

TEST_F (PresetListStore, KeepsTwelveKeysAndACategoryWithTheirTypes)
{
    ASSERT_TRUE (manager.savePreset ("Mine", snapshotOf ({ { "inputGain", 3.0 }, { "hold", "7" }, { "theme", 2 } })));
    // "Mine" has to keep its value types through a later save of another preset.
    ASSERT_TRUE (manager.savePreset ("Next", {}));
    ASSERT_TRUE (manager.loadPreset ("Mine", preset));

    // Of the three keys passed in, only hold is stored, still as a string. The others are dropped
    // and the missing ones are filled in, such as threshold with -20.
    EXPECT_EQ (joined (keysOf (preset)),
               "threshold,range,attack,hold,release,curve,knee,hysteresis,accent,actGain,detect,reverse,category");
    EXPECT_TRUE (preset["hold"].isString() && preset["reverse"].isBool() && preset["threshold"].isDouble());
    EXPECT_DOUBLE_EQ (preset["threshold"], -20.0);
    EXPECT_FALSE (manager.loadFactoryPreset ("Mine", preset));
}

TEST_F (PresetListStore, HandsOutCopiesByExactName)
{
    ASSERT_TRUE (manager.loadPreset ("Piano", preset));
    // A ValueTree is a handle to shared data. Had the manager handed out its own tree, this would
    // change the factory preset and the last load would give 1 instead of 80.
    preset.setProperty ("hold", 1, nullptr);

    EXPECT_FALSE (manager.loadPreset ("piano", preset));
    EXPECT_TRUE (log.contains ("Preset not found: piano"));
    // The failed load left the caller's tree as it was.
    EXPECT_DOUBLE_EQ (preset["hold"], 1.0);

    ASSERT_TRUE (manager.loadPreset ("Piano", preset));
    EXPECT_DOUBLE_EQ (preset["hold"], 80.0);
}

TEST_F (PresetListStore, SavesUpdatesAndDeletesSurviveARestart)
{
    // Mixes non-ASCII text, XML's special characters, a tab and the control character 1, which XML
    // 1.0 cannot represent even as a character reference.
    const juce::String name (u8"보컬 🎤 <&\">\t\x01");
    ASSERT_TRUE (saveHold (manager, name, 1) && saveHold (manager, "Gone", 2) && saveHold (manager, name, 3));
    // Saving the name again updates its entry in place, so it stays ahead of "Gone".
    EXPECT_EQ (manager.getUserPresetNames(), juce::StringArray (name, "Gone"));

    EXPECT_TRUE (manager.deletePreset ("Gone"));
    EXPECT_FALSE (manager.deletePreset ("Gone"));
    EXPECT_FLOAT_EQ (holdAfterRestart (name), 3);
    EXPECT_FLOAT_EQ (holdAfterRestart ("Gone"), -1);
}

TEST_F (PresetListStore, ListsNames)
{
    ASSERT_TRUE (saveHold (manager, "vocal", 1) && saveHold (manager, "Both", 1) && saveHold (manager, "aardvark", 1));
    ASSERT_TRUE (manager.savePresetToFile ("Vocal", {}, "Voices") && manager.savePresetToFile ("Both", {}, {}));
    ASSERT_TRUE (manager.deletePreset ("Default"));

    // Presets with files of their own come first, then the list in the order of saving. "Both"
    // exists in each and appears once, while "Vocal" and "vocal" count as two.
    EXPECT_EQ (joined (manager.getUserPresetNames()), "Both,Vocal,vocal,aardvark");
    // The full list ignores case when sorting but puts Default first, even after the delete above.
    EXPECT_THAT (joined (manager.getAllPresetNames()),
                 testing::StartsWith ("Default,aardvark,Acoustic Guitar,Ambient,Ambient Reverse,Both,"));
}

TEST_F (PresetListStore, RefusesAFactoryName)
{
    EXPECT_FALSE (saveHold (manager, "Piano", 1));
    EXPECT_TRUE (log.contains ("Cannot save over factory preset: Piano"));
    ASSERT_TRUE (manager.loadFactoryPreset ("Piano", preset));
    EXPECT_DOUBLE_EQ (preset["hold"], 80.0);
}

TEST_F (PresetListStore, KeepsWhatAnotherProcessSaved)
{
    ASSERT_TRUE (saveHold (manager, "Shared", 1) && saveHold (manager, "Gone", 1));
    PresetManager other (folders);

    ASSERT_TRUE (saveHold (other, "Shared", 2) && saveHold (other, "Theirs", 3));
    // This manager still remembers "Shared" as 1. Its save may write only its own change, or it
    // would undo the other's 2 and drop "Theirs". The delete below must likewise keep "Mine",
    // which the other manager has not seen.
    ASSERT_TRUE (saveHold (manager, "Mine", 4));
    ASSERT_TRUE (other.deletePreset ("Gone"));

    EXPECT_FLOAT_EQ (holdAfterRestart ("Shared"), 2);
    EXPECT_FLOAT_EQ (holdAfterRestart ("Theirs"), 3);
    EXPECT_FLOAT_EQ (holdAfterRestart ("Mine"), 4);
}

TEST_F (PresetListStore, AFailedWriteIsReportedAndLosesNothing)
{
    ASSERT_TRUE (saveHold (manager, "Changed", 1) && saveHold (manager, "Kept", 2));
    const auto before = listFile.loadFileAsString();

    {
        const FullDisk fullDisk;
        EXPECT_FALSE (saveHold (manager, "Changed", 3));
        EXPECT_FALSE (manager.deletePreset ("Kept"));
    }

    EXPECT_EQ (log.count ("Failed to write preset file: "), 2);
    EXPECT_EQ (listFile.loadFileAsString(), before);
    EXPECT_TRUE (manager.presetExists ("Kept"));

    ASSERT_TRUE (saveHold (manager, "Later", 4));
    // The save that failed stayed in memory and reached the disk with "Later". The failed delete,
    // by contrast, was undone.
    EXPECT_FLOAT_EQ (holdAfterRestart ("Changed"), 3);
}

TEST_F (PresetListStore, AnUnreadableFileIsMovedAsideBeforeASave)
{
    auto documents = unreadableDocuments();
    // Well-formed XML, but the root tag is matched with its case, so it is treated like the
    // unreadable documents.
    documents.push_back ("<presets/>");

    for (const auto& bytes : documents)
    {
        writeFile (listFile, bytes);
        PresetManager restarted (folders);
        // The bytes just replaced the "Mine" of the previous round, so 26 is the count without any
        // user preset.
        EXPECT_EQ (restarted.getAllPresetNames().size(), 26);

        EXPECT_TRUE (saveHold (restarted, "Mine", 1));
        EXPECT_TRUE (wasKeptAside (listFile.getParentDirectory(), bytes));
        EXPECT_FLOAT_EQ (holdAfterRestart ("Mine"), 1);
    }

    EXPECT_EQ (log.count ("Moved unreadable file aside"), (int) documents.size());
}

TEST_F (PresetListStore, ReadsTheFirstUsableEntryOfEachNewName)
{
    // "Piano" is a factory name, "Hollow" has no child and "Lower" has a lower-case tag, so all
    // three are skipped. Of the two "Twice" entries the first wins with hold 2, whatever its child
    // is called.
    writeFile (listFile, R"(<PRESETS> text
        <PRESET name="Piano"><PRESET hold="1"/></PRESET>  <PRESET name="Hollow"/>
        <preset name="Lower"><PRESET/></preset>
        <PRESET name="Twice"><ANY hold="2"/></PRESET>     <PRESET name="Twice"><PRESET hold="3"/></PRESET>
        </PRESETS>)");

    EXPECT_EQ (joined (PresetManager (folders).getUserPresetNames()), "Twice");
    EXPECT_FLOAT_EQ (holdAfterRestart ("Twice"), 2);
    EXPECT_FLOAT_EQ (holdAfterRestart ("Piano"), 80);
}

TEST_F (PresetListStore, ADamagedFileNeverBlocksASave)
{
    const std::string sound = R"(<PRESETS><PRESET name="A&amp;"><PRESET hold="2" category="User"/></PRESET></PRESETS>)";
    // The fixed seed repeats the same 100 mutations on each run, and the bytes are printed when
    // one fails.
    juce::Random random (3);

    for (int i = 0; i < 100; ++i)
    {
        const auto bytes = mutated (sound, random);
        writeFile (listFile, bytes);
        PresetManager restarted (folders);
        ASSERT_TRUE (saveHold (restarted, "Mine", i)) << bytes;
    }
}

TEST_F (PresetListStore, SlotsAreEmptyUntilSavedAndHoldTheCoreKeys)
{
    EXPECT_FALSE (manager.loadSlotA (preset));
    // The second call shows that a failed load does not create the slot.
    EXPECT_FALSE (manager.loadSlotA (preset));
    EXPECT_FALSE (preset.isValid());

    manager.saveSlotB (snapshotOf ({ { "category", "User" }, { "outputGain", 3.0 } }));
    EXPECT_FALSE (manager.loadSlotA (preset));
    ASSERT_TRUE (manager.loadSlotB (preset));
    preset.removeAllProperties (nullptr);

    ASSERT_TRUE (manager.loadSlotB (preset));
    EXPECT_TRUE (preset.hasType ("SLOT_B"));
    // Unlike a listed preset, a slot keeps the two gains and drops the category. It also fills in
    // missing keys, such as release with 50.
    EXPECT_THAT (joined (keysOf (preset)), testing::EndsWith ("actGain,detect,reverse,inputGain,outputGain"));
    EXPECT_DOUBLE_EQ (preset["outputGain"], 3.0);
    EXPECT_DOUBLE_EQ (preset["release"], 50.0);
}

} // namespace
} // namespace fendracor
