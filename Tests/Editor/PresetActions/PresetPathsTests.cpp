/*
 * Drives the preset bar through saving, loading, stepping, undoing and deleting, and compares the
 * parameters, the files in the user folder, the name in force and the recorded dialogs. Answers to
 * dialogs are queued before the action that asks; a question without a queued answer stays pending
 * until the test calls it. Some tests write through the library or straight to disk instead, to
 * put the folder in a state that the bar has not yet seen. Many tests change the parameters
 * between a save and a load, so that an old value cannot pass for a loaded one.
 */
#include "Editor/PresetActions/PresetBarFixture.h"
#include "Harness/FullDisk.h"
#include "Presets/Library/PresetDocument.h"

namespace fendracor
{
namespace
{

struct PresetPaths : PresetBarTest
{
    PresetPaths() { bar->attachMenu (menuBox); }
    ~PresetPaths() override { bar.reset(); } // Before the menu's combo box goes

    /** The menu item that loads this preset, or 0. */
    int itemLoading (const juce::String& name) const
    {
        // Item ids are probed one by one, so a preset whose id lies above 200 would count as
        // missing.
        for (int id = 1; id <= 200; ++id)
        {
            const auto choice = bar->getMenu()->getChoice (id);

            if (const auto* load = std::get_if<PresetMenu::Load> (&choice); load != nullptr && load->name == name)
                return id;
        }

        return 0;
    }

    /** As the user picks it from the open menu. */
    void pick (int itemId) { menuBox.pickItem (itemId); }

    // Queues the typed name, and the answer to the overwrite question if one is given, before the
    // dialog opens. Leave overwrite out where no question is expected.
    void saveAs (const juce::String& name, std::optional<bool> overwrite = {})
    {
        dialogs.names->push_back (name);

        if (overwrite.has_value())
            dialogs.confirmations->push_back (*overwrite);

        bar->actions.showSaveAsDialog();
    }

    // Searches subfolders too, so a stray copy in a category folder or at the top level shows up
    // in the count.
    juce::Array<juce::File> presetFiles() const
    {
        return userFolder.findChildFiles (juce::File::findFiles, true, "*.qzp");
    }

    // A member of the derived fixture is destroyed before the base's members, which is why the
    // destructor has to reset the bar itself.
    PresetMenuBox menuBox;
};

TEST_F (PresetPaths, SaveAsChangeSaveLoadAndDelete)
{
    set ({ { "threshold", -33 }, { "range", -44 }, { "hold", 66 }, { "reverse", 1 } });
    saveAs ("My Preset");

    EXPECT_EQ (lastTitle(), "Preset Saved");
    EXPECT_EQ (bar->inForce.getName(), "My Preset");
    EXPECT_EQ (menuBox.getText(), "Current: My Preset");
    const auto file = library.findPresetFile ("My Preset");
    ASSERT_TRUE (file.existsAsFile());

    // Only the threshold changes, so the saved preset should now hold -21 beside the earlier -44,
    // 66 and 1, which the load below checks.
    set ({ { "threshold", -21 } });
    bar->actions.savePreset();
    EXPECT_EQ (lastTitle(), "Preset Saved");
    EXPECT_EQ (presetFiles().size(), 1);

    // Moves all four values away from the saved ones; without this the load could do nothing and
    // still pass.
    set ({ { "threshold", 0 }, { "range", 0 }, { "hold", 0 }, { "reverse", 0 } });
    ASSERT_NE (itemLoading ("My Preset"), 0);
    pick (itemLoading ("My Preset"));
    expectValues ({ { "threshold", -21 }, { "range", -44 }, { "hold", 66 }, { "reverse", 1 } });
    EXPECT_EQ (menuBox.getText(), "Current: My Preset");

    dialogs.confirmations->push_back (true);
    bar->actions.deletePreset();
    EXPECT_EQ (lastTitle(), "Delete Preset");
    EXPECT_FALSE (file.exists());
    EXPECT_EQ (itemLoading ("My Preset"), 0);
    // Deleting the preset in force falls back to Default, and the values go with the name: the
    // threshold moves from -21 to -12.
    EXPECT_EQ (menuBox.getText(), "Current: Default");
    expectValues ({ { "threshold", -12 }, { "range", 0 }, { "attack", 0.1f }, { "hold", 50 }, { "reverse", 0 } });
}

// A save has to follow the preset into its category folder. If it wrote to the top level instead,
// there would be two files named Kick and the count of 1 would fail.
TEST_F (PresetPaths, SaveWritesToTheFileThatThePresetIsIn)
{
    set ({ { "threshold", -30 } });
    ASSERT_TRUE (library.savePresetToFile ("Kick", captureSnapshot (processor.parameters), "Drums"));
    const auto categoryFile = userFolder.getChildFile ("Drums/Kick.qzp");
    ASSERT_TRUE (categoryFile.existsAsFile());

    bar->loader.loadUserPresetFile ("Kick");
    set ({ { "threshold", -25 } });
    bar->actions.savePreset();

    EXPECT_EQ (presetFiles().size(), 1);
    set ({ { "threshold", 0 } });
    bar->loader.loadUserPresetFile ("Kick");
    expectValues ({ { "threshold", -25 } });
}

// Names that differ from the stored one only in case, or in an underscore for a space, still hit
// the same preset. The question quotes the stored name, not the typed one, and a yes puts the
// typed name into the existing file.
TEST_F (PresetPaths, SaveAsAsksWheneverAnotherPresetWouldBeReplaced)
{
    struct Case
    {
        const char* typed;
        bool overwrite;
    };

    for (const auto& [typed, overwrite] :
         { Case { "My Preset", false }, Case { "my preset", false }, Case { "My_Preset", false },
           Case { "My Preset", true }, Case { "my preset", true }, Case { "My_Preset", true } })
    {
        SCOPED_TRACE (juce::String (typed) + (overwrite ? ", overwrite" : ", cancel"));
        // Each case starts without files, since an overwrite in an earlier case may have renamed
        // the preset.
        userFolder.deleteRecursively();
        set ({ { "threshold", -40 } });
        ASSERT_TRUE (library.savePresetToFile ("My Preset", captureSnapshot (processor.parameters), {}));
        const auto file = library.findPresetFile ("My Preset");
        const auto before = fileText (file);
        dialogs.notices->clear();

        set ({ { "threshold", -10 } });
        saveAs (typed, overwrite);

        // Notices were cleared just before, and one dialog comes ahead of the question, so the
        // question is entry 1. After a cancel nothing may follow it, hence exactly two titles.
        EXPECT_EQ (titles()[1], "Preset Exists");
        EXPECT_THAT (dialogs.notices->at (1).message.toStdString(), testing::HasSubstr ("'My Preset'"));
        EXPECT_EQ (presetFiles().size(), 1);

        if (overwrite)
        {
            EXPECT_EQ (readPresetName (file), typed);
            EXPECT_EQ (bar->inForce.getName(), typed);
        }
        else
        {
            EXPECT_EQ (fileText (file), before);
            EXPECT_EQ (titles().size(), 2u);
        }
    }
}

TEST_F (PresetPaths, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    set ({ { "threshold", -40 } });
    saveAs ("Mine");
    const auto file = library.findPresetFile ("Mine");
    const auto before = fileText (file);
    // Makes sure that the text kept for comparison really holds the saved value, so that the
    // equality at the end means something.
    ASSERT_TRUE (before.contains ("-40"));

    set ({ { "threshold", -10 } });
    {
        // The disk counts as full only while this object lives, so the block keeps the final
        // checks outside it.
        const FullDisk full;
        bar->actions.savePreset();
        EXPECT_EQ (lastTitle(), "Save Failed");

        // The second route to the same file, with a yes queued in case the overwrite question
        // comes.
        saveAs ("Mine", true);
        EXPECT_EQ (lastTitle(), "Save Failed");
        EXPECT_EQ (dialogs.notices->back().look, PresetDialogs::Look::warning);
    }

    EXPECT_EQ (fileText (file), before);
    // A failed write must not leave a second preset file behind either.
    EXPECT_EQ (presetFiles().size(), 1);
}

TEST_F (PresetPaths, ADeleteThatRemovesNothingIsReportedAndChangesNothing)
{
    set ({ { "threshold", -40 } });
    saveAs ("Mine");
    // No confirmation is queued here, which is what keeps the callback in the pending list.
    bar->actions.deletePreset(); // The question waits for an answer...
    ASSERT_EQ (dialogs.pending->size(), 1u);

    ASSERT_TRUE (library.findPresetFile ("Mine").deleteFile()); // ...while the file goes behind the menu's back.
    const auto values = allValues();
    // Answers yes once the file is gone. The name in force and the values must both stay, with no
    // fallback to Default as after a real delete.
    dialogs.pending->front() (true);

    EXPECT_EQ (lastTitle(), "Delete Failed");
    EXPECT_EQ (bar->inForce.getName(), "Mine");
    EXPECT_EQ (allValues(), values);
}

TEST_F (PresetPaths, ADamagedOrVanishedPresetFileEndsInLoadFailedAndChangesNoParameter)
{
    for (const auto damage : { "damaged", "vanished" })
    {
        SCOPED_TRACE (damage);
        set ({ { "threshold", -40 }, { "range", -20 } });
        saveAs ("Mine");
        const auto file = library.findPresetFile ("Mine");
        // Differs from the saved -40 and -20 in both parameters, so even a partly applied load
        // would show.
        set ({ { "threshold", -5 }, { "range", -60 } });
        // The item is looked up while the file is still good, as a user may have the menu open
        // when the file breaks.
        const auto item = itemLoading ("Mine");
        ASSERT_NE (item, 0);

        // Wrapped in a String because comparing two char pointers would compare addresses. The
        // text written breaks off inside an attribute value, so it does not parse as XML.
        if (juce::String (damage) == "damaged")
            writeFile (file, R"(<PRESET name="Mine" threshold="-4)");
        else
            ASSERT_TRUE (file.deleteFile());

        const auto values = allValues();
        pick (item);

        EXPECT_EQ (lastTitle(), "Load Failed");
        EXPECT_EQ (dialogs.notices->back().look, PresetDialogs::Look::styled);
        EXPECT_EQ (allValues(), values);
        // Clears the damaged file, so that the next round's Save As meets no preset of that name.
        file.deleteFile();
    }
}

TEST_F (PresetPaths, TheMenuActsByItemOnceForEachChoice)
{
    // Names that look like the menu's own texts.
    const juce::StringArray names { "Save preset", juce::String (u8"★ Star"), "Two  spaces" };

    for (int i = 0; i < names.size(); ++i)
    {
        // Gives the presets thresholds of -10, -20 and -30, so the value alone tells which one was
        // loaded.
        set ({ { "threshold", -10.0f * (float) (i + 1) } });
        ASSERT_TRUE (library.savePresetToFile (names[i], captureSnapshot (processor.parameters), {}));
    }

    // The presets were saved through the library, not the bar, so the menu has to be rebuilt
    // before their items can be found.
    bar->getMenu()->updatePresetComboBox();

    for (int i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE (names[i]);
        set ({ { "threshold", 0 } });
        log.clear();
        dialogs.notices->clear();

        pick (itemLoading (names[i]));

        expectValues ({ { "threshold", -10.0f * (float) (i + 1) } });
        // Exactly one log line: a choice that was handled twice would load the same values and go
        // unnoticed otherwise.
        EXPECT_EQ (log.count ("Preset loaded from ValueTree: " + names[i]), 1);
        EXPECT_TRUE (dialogs.notices->empty());
        EXPECT_EQ (menuBox.getSelectedId(), PresetMenu::currentItemId);
        EXPECT_EQ (menuBox.getText(), "Current: " + names[i]);
    }
}

TEST_F (PresetPaths, TheMenuIsTakenAfreshAfterEveryLoadStepAndUndo)
{
    // Another program, or another instance, puts a preset file into the folder while the menu is built.
    PresetManager elsewhere { folders };
    // The actions run in this order on one bar, so each starts from the state that the one before
    // left. The failed load is included because the menu has to be refreshed then as well.
    const std::vector<std::pair<const char*, std::function<void()>>> actions {
        { "a load from the menu", [&] { pick (itemLoading ("Drum Gate")); } },
        { "a step", [&] { bar->actions.loadNextPreset(); } },
        { "a load that fails", [&] { bar->loader.loadUserPresetFile ("Ghost"); } },
        { "an undo",
          [&]
          {
              // Gives the undo a change to take back.
              edit ({ { "threshold", -31 } });
              bar->undo.performUndo();
          } },
    };

    for (size_t i = 0; i < actions.size(); ++i)
    {
        const auto& [what, action] = actions[i];
        SCOPED_TRACE (what);
        const auto dropped = "Dropped " + juce::String (i);
        ASSERT_TRUE (elsewhere.savePresetToFile (dropped, captureSnapshot (processor.parameters), {}));
        // Proves that the menu is still stale, so the item found afterwards must come from the
        // action. Each round uses a new name, from Dropped 0 to Dropped 3.
        ASSERT_EQ (itemLoading (dropped), 0);

        action();
        EXPECT_NE (itemLoading (dropped), 0);
        EXPECT_EQ (menuBox.getSelectedId(), PresetMenu::currentItemId);
    }
}

TEST_F (PresetPaths, TheControllerIsAskedOnlyForNamesThatTheLibraryCannotFind)
{
    juce::StringArray asked;
    PresetBarHooks hooks;
    hooks.loadFromController = [&] (const juce::String& name)
    {
        asked.add (name);
        // The controller does not know the name either, so the load of Ghost ends in failure.
        return false;
    };
    makeBar (hooks);

    saveAs ("Mine");
    bar->loader.loadUserPresetFile ("Mine");
    bar->loader.loadDefaultPreset();
    bar->loader.loadFactoryPreset ("Drum Gate");
    EXPECT_TRUE (asked.isEmpty());

    bar->loader.loadUserPresetFile ("Ghost");
    // Compares the whole list, so asking twice for the same name would fail too.
    EXPECT_EQ (asked, juce::StringArray ("Ghost"));
    EXPECT_EQ (lastTitle(), "Load Failed");
}

TEST_F (PresetPaths, RefusalsChangeNoFile)
{
    bar->loader.loadFactoryPreset ("Drum Gate");
    bar->actions.savePreset();
    EXPECT_THAT (dialogs.notices->back().message.toStdString(),
                 testing::HasSubstr ("Factory presets cannot be modified"));

    // A blank name, and a factory preset's name in another case; both are refused before a file is
    // written.
    for (const auto* typed : { "   ", "drum gate" })
    {
        saveAs (typed);
        EXPECT_EQ (lastTitle(), "Invalid Name");
    }

    bar->actions.deletePreset();
    EXPECT_EQ (dialogs.notices->back().message, "Factory presets cannot be deleted.");
    EXPECT_TRUE (presetFiles().isEmpty());
}

// Nothing is loaded first, so the refusals come from the bar's initial state alone.
TEST_F (PresetPaths, WithNothingLoadedTheDefaultPresetIsTheOneInForce)
{
    bar->actions.savePreset();
    EXPECT_THAT (dialogs.notices->back().message.toStdString(),
                 testing::HasSubstr ("Factory presets cannot be modified"));

    bar->actions.deletePreset();
    EXPECT_EQ (dialogs.notices->back().message, "Factory presets cannot be deleted.");
    EXPECT_TRUE (presetFiles().isEmpty());
}

// Save As accepts this name, but a plain save refuses it and must leave the file as it was.
// Deleting still works and puts Default in force.
TEST_F (PresetPaths, APresetNamedLikeAnOldPlaceholderCanBeDeletedButNotSaved)
{
    set ({ { "threshold", -40 } });
    saveAs ("User");
    ASSERT_EQ (bar->inForce.getName(), "User");
    const auto file = library.findPresetFile ("User");
    const auto before = fileText (file);

    set ({ { "threshold", -10 } });
    bar->actions.savePreset();
    EXPECT_EQ (lastTitle(), "Cannot Save");
    EXPECT_EQ (fileText (file), before);

    dialogs.confirmations->push_back (true);
    bar->actions.deletePreset();
    EXPECT_FALSE (file.exists());
    EXPECT_EQ (bar->inForce.getName(), "Default");
}

TEST_F (PresetPaths, EachSaveKeepsItsOrderOfKeysInTheFile)
{
    const auto keysInFile = [&] (const juce::String& name)
    {
        juce::StringArray keys;
        const auto xml = juce::parseXML (library.findPresetFile (name));

        // A file that does not parse gives an empty list. Both lookups then return -1, and -1 is
        // not -1 + 1, so the checks below fail instead of passing by accident.
        for (int i = 0; xml != nullptr && i < xml->getNumAttributes(); ++i)
            keys.add (xml->getAttributeName (i));

        return keys;
    };

    saveAs ("Mine");
    auto asSaved = keysInFile ("Mine");
    EXPECT_EQ (asSaved.indexOf ("reverse"), asSaved.indexOf ("detect") + 1) << joined (asSaved);

    // Removes the Save As file, so the keys read next can only come from the plain save. The two
    // orders differ: reverse follows detect in the first and outputGain in the second.
    userFolder.deleteRecursively();
    bar->actions.savePreset();
    asSaved = keysInFile ("Mine");
    EXPECT_EQ (asSaved.indexOf ("reverse"), asSaved.indexOf ("outputGain") + 1) << joined (asSaved);
}

TEST_F (PresetPaths, ThePresetsFolderIsMadeWhenMissingAndThenShown)
{
    juce::Array<juce::File> shown;
    // Records the folder in place of showing it, so the test can check that it is shown exactly
    // once.
    bar->actions.revealFolder = [&] (const juce::File& folder) { shown.add (folder); };
    userFolder.deleteRecursively();

    bar->actions.openPresetsFolder();

    ASSERT_EQ (shown.size(), 1);
    EXPECT_EQ (shown[0], userFolder);
    EXPECT_TRUE (userFolder.isDirectory());
}

} // namespace
} // namespace fendracor
