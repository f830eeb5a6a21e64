/*
 * Drives an open editor's preset menu and dialogs through Save, Save as and Delete, then compares
 * the preset files on disk with what the window reported. The fixture finds menu items by the
 * choice behind their ids and reads files back as a name and a threshold. The threshold serves as
 * a marker: the value found in a file tells which save wrote it. The tests put a preset in force,
 * take its file away or give it an awkward name, move the threshold and save. Dialogs are closed
 * between steps, because the next step looks for whichever one is open.
 */
#include "Editor/PresetActions/PresetBarInTheEditor.h"
#include "Presets/Library/PresetDocument.h"
#include "Presets/Snapshots.h"

// Saving through the window's own menu and dialogs, as the user answers them.

namespace fendracor
{
namespace
{

struct SaveInTheEditor : PresetBarInTheEditor
{
    PresetMenu& menu() const { return *editor->presetActions->getMenu(); }

    /** The menu's item for this choice, as the user picks it from the open menu. */
    void pick (const std::function<bool (const PresetMenu::Choice&)>& matches)
    {
        // Tries the ids in ascending order and stops at the first match. An item with an id above
        // 300 would not be found and would end in the failure below.
        for (int id = 1; id <= 300; ++id)
        {
            if (matches (menu().getChoice (id)))
            {
                editor->presetBar.presetComboBox.pickItem (id);
                return;
            }
        }

        // FAIL returns from this helper alone; the test that called it runs on.
        FAIL() << "no such item";
    }

    void pick (PresetMenu::Action action)
    {
        pick (
            [action] (const PresetMenu::Choice& choice)
            {
                // get_if gives null when the id stands for another kind of choice, such as a
                // preset to load, so those ids are passed over.
                const auto* item = std::get_if<PresetMenu::Action> (&choice);
                return item != nullptr && *item == action;
            });
    }

    void load (const juce::String& name)
    {
        pick (
            [&] (const PresetMenu::Choice& choice)
            {
                const auto* item = std::get_if<PresetMenu::Load> (&choice);
                // The comparison respects case, so asking for "kick" does not pick "Kick".
                return item != nullptr && item->name == name;
            });
    }

    /** The menu lists preset files; one kept only in the list file is reached by the < and > buttons, which load it
        as this does.
    */
    void loadInForce (const juce::String& name, bool onlyInTheList)
    {
        // The tests write presets straight through the library, so the menu is brought up to date
        // before its items are searched.
        menu().updatePresetComboBox();

        if (onlyInTheList)
            editor->presetActions->loader.loadUserPresetFile (name);
        else
            load (name);

        EXPECT_EQ (editor->presetBar.presetComboBox.getText(), "Current: " + name);
    }

    juce::ValueTree withThreshold (float threshold) const
    {
        // The other values are those in force at the time of the call, so they depend on what was
        // loaded before.
        return captureSnapshot (processor.parameters).setProperty (ParamID::threshold, threshold, nullptr);
    }

    juce::Array<juce::File> presetFiles() const
    {
        return userFolder.findChildFiles (juce::File::findFiles, true, "*.qzp");
    }

    /** The name and the threshold in each preset file, sorted. */
    juce::StringArray filesHold() const
    {
        juce::StringArray held;

        for (const auto& file : presetFiles())
        {
            juce::ValueTree values;
            EXPECT_TRUE (readPresetValues (file, values));
            // The name is the one stored with the preset, not the file's name, which can differ:
            // "Kick?" cannot be a file name everywhere. The result reads like "Kick -25".
            held.add (readPresetName (file) + " " + juce::String (getFloatFromVar (values[ParamID::threshold], 0)));
        }

        // The order in which a folder lists its files is not fixed, so the lines are sorted before
        // they are compared as one string.
        held.sort (false);
        return held;
    }
};

TEST_F (SaveInTheEditor, SaveAsksBeforeItReplacesAnotherPresetsFile)
{
    // A second processor on the same library: what it deletes is gone for the first one too, whose
    // window still shows the old name.
    PluginProcessor otherInstance { library };

    // Each way in which the preset in force can lose its own file while the window still names it.
    const std::map<juce::String, std::function<void (const juce::String&)>> losses {
        { "deleted by a second instance",
          [&] (const juce::String& name)
          {
              OpenEditor other (otherInstance);
              ASSERT_TRUE (pumpUntil ([&] { return other->presetActions != nullptr; }));
              other->presetActions->loader.loadUserPresetFile (name);
              other->presetActions->actions.deletePreset();
              ASSERT_TRUE (pumpUntil ([&] { return other->dialogs.getOpenDialog() != nullptr; }));
              click (buttonNamed (*other->dialogs.getOpenDialog(), "Delete"));
              ASSERT_TRUE (pumpUntil ([&] { return other->dialogs.getOpenDialog() == nullptr; }));
          } },
        { "deleted in a file browser",
          [&] (const juce::String& name) { ASSERT_TRUE (library.findPresetFile (name).deleteFile()); } },
        { "kept only in the list file", [] (const juce::String&) {} },
        { "brought back by undo after a delete",
          [&] (const juce::String& name)
          {
              // A change, as a control makes it, then the delete that the user takes back.
              editor->presetActions->undo.noteEdit();
              // Moves the threshold from the preset's -20 to -22, which gives the first of the two
              // undo presses below something to restore.
              setParameterValueWithGesture (processor.parameters, ParamID::threshold, -22);
              pick (PresetMenu::Action::deletePreset);
              auto* question = styledDialog();
              ASSERT_NE (question, nullptr);
              click (buttonNamed (*question, "Delete"));
              ASSERT_TRUE (
                  pumpUntil ([&] { return editor->presetBar.presetComboBox.getText() == "Current: Default"; }));
              closeStyledDialog();

              // The delete names the default preset before it loads it: the first undo brings back the change, the
              // second the preset's own values and its name.
              for (int presses = 0; presses < 2; ++presses)
                  press (editor->presetBar.undoButton);

              ASSERT_EQ (editor->presetBar.presetComboBox.getText(), "Current: " + name);
          } },
    };

    // The loss is the key into the map above, and at() throws if the texts differ. In the table,
    // the two names of a pair differ only in case or in a character that file names may not hold.
    const struct
    {
        const char* loss;
        juce::String inForce, other;
    } cases[] {
        { "deleted by a second instance", "kick", "Kick" }, { "deleted in a file browser", "kick", "Kick" },
        { "kept only in the list file", "kick", "Kick" },   { "brought back by undo after a delete", "kick", "Kick" },
        { "deleted in a file browser", "Kick?", "Kick:" }, // Both would live in Kick_.qzp
        { "kept only in the list file", "Kick?", "Kick:" },
    };

    for (const auto& [loss, inForce, other] : cases)
    {
        SCOPED_TRACE (inForce + ", " + loss);
        userFolder.deleteRecursively();
        // Emptying the folder may leave a preset that is kept in the list, so that entry is
        // removed separately.
        library.deletePreset (inForce);
        const juce::String listOnly ("kept only in the list file");

        // Saved before the preset in force, so this one has first claim to the file name that both
        // would use.
        ASSERT_TRUE (library.savePresetToFile (other, withThreshold (-40), {}));
        ASSERT_TRUE (listOnly == loss ? library.savePreset (inForce, withThreshold (-20))
                                      : library.savePresetToFile (inForce, withThreshold (-20), {}));
        const auto otherFile = library.findPresetFile (other);
        const auto otherBytes = otherFile.loadFileAsString();
        loadInForce (inForce, listOnly == loss);
        // -20 proves that the preset in force was loaded and not its near namesake, which holds
        // -40.
        ASSERT_EQ (threshold(), -20.0f);

        losses.at (loss) (inForce);
        // An ASSERT inside a loss leaves only its lambda, so the outcome is checked here. The
        // other preset's file still exists and must not be taken for the missing one.
        ASSERT_TRUE (library.findPresetFile (inForce) == juce::File());

        setParameterValueWithGesture (processor.parameters, ParamID::threshold, -25);
        pick (PresetMenu::Action::save);
        auto* question = openBox();

        // Recorded without ending the test, so the remaining cases still run. The notice that the
        // save opened has to be closed first, or the next case would find it.
        if (question == nullptr)
        {
            ADD_FAILURE() << "saved without asking: " << joined (filesHold());
            closeStyledDialog();
            continue;
        }

        EXPECT_EQ (question->getName(), "Preset Exists");
        // The question must name the preset that would be lost, 'Kick', and not 'kick', the one
        // being saved.
        EXPECT_THAT (question->getDescription().toStdString(), testing::HasSubstr ("'" + other.toStdString() + "'"));
        answer (*question, "Cancel");

        EXPECT_EQ (otherFile.loadFileAsString(), otherBytes);
        EXPECT_EQ (presetFiles().size(), 1);
        EXPECT_EQ (editor->dialogs.getOpenDialog(), nullptr) << "nothing was saved, so nothing is reported";

        // As Save as does, the user may replace it.
        pick (PresetMenu::Action::save);
        question = openBox();
        ASSERT_NE (question, nullptr);
        answer (*question, "Overwrite");
        ASSERT_NE (styledDialog(), nullptr);
        EXPECT_EQ (styledDialog()->getTitle(), "Preset Saved");
        closeStyledDialog();
        // A single line, such as "kick -25": the overwritten preset has gone, and the saved one
        // has not been given a second file beside it.
        EXPECT_EQ (joined (filesHold()), (inForce + " -25").toStdString());
        EXPECT_EQ (editor->presetBar.presetComboBox.getText(), "Current: " + inForce);
        library.deletePreset (inForce);
    }
}

TEST_F (SaveInTheEditor, WithNoOtherPresetInTheWaySaveWritesAFileOfItsOwn)
{
    // Two of the losses from the test above, but the remaining preset, Snare, has a name that does
    // not collide, so the save must go through without a question.
    for (const auto* loss : { "deleted in a file browser", "kept only in the list file" })
    {
        SCOPED_TRACE (loss);
        userFolder.deleteRecursively();
        library.deletePreset ("Kick");
        ASSERT_TRUE (library.savePresetToFile ("Snare", withThreshold (-40), {}));

        // Wrapped in a String so that the texts are compared and not the addresses of two
        // literals.
        if (juce::String (loss) == "kept only in the list file")
            ASSERT_TRUE (library.savePreset ("Kick", withThreshold (-20)));
        else
            ASSERT_TRUE (library.savePresetToFile ("Kick", withThreshold (-20), {}));

        loadInForce ("Kick", juce::String (loss) == "kept only in the list file");
        // For the preset kept only in the list there is no file to find, and the result is
        // deliberately not checked.
        library.findPresetFile ("Kick").deleteFile();

        setParameterValueWithGesture (processor.parameters, ParamID::threshold, -25);
        pick (PresetMenu::Action::save);

        ASSERT_NE (styledDialog(), nullptr);
        EXPECT_EQ (styledDialog()->getTitle(), "Preset Saved");
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        closeStyledDialog();
        // Snare keeps its -40, so the new file was written beside it.
        EXPECT_EQ (joined (filesHold()), "Kick -25,Snare -40");
        library.deletePreset ("Kick");
    }
}

TEST_F (SaveInTheEditor, ANameTooLongForAFileNameIsSavedWhole)
{
    // 255 characters already fill a file name of 255 bytes; with the extension .qzp it would take
    // 259.
    const auto longest = juce::String::repeatedString ("L", 255);
    const auto hangul = juce::String::repeatedString (juce::String::fromUTF8 (u8"\uac00"), 255); // 765 bytes
    // The last two differ only in their 257th character, so cutting names at 255 would send both,
    // and the first name too, to one file.
    const juce::StringArray names { longest, hangul, longest + "/A", longest + "/B" };

    for (int i = 0; i < names.size(); ++i)
    {
        const auto& name = names[i];
        SCOPED_TRACE (name.substring (0, 3) + "... of " + juce::String (name.length()) + ", "
                      + name.getLastCharacters (2));
        // Gives the names -10, -11, -12 and -13, so a mix-up between their files shows in the
        // values.
        const auto value = -10.0f - (float) i;
        setParameterValueWithGesture (processor.parameters, ParamID::threshold, value);

        pick (PresetMenu::Action::saveAs);
        auto* box = openBox();
        ASSERT_NE (box, nullptr);
        ASSERT_NE (box->getTextEditor ("presetName"), nullptr);
        box->getTextEditor ("presetName")->setText (name);
        answer (*box, "OK");

        box = openBox();
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getName(), "Preset Saved");
        answer (*box, "OK");

        const auto file = library.findPresetFile (name);
        ASSERT_TRUE (file.existsAsFile());
        EXPECT_LE (file.getFileName().getNumBytesAsUTF8(), 255u);
        // The whole name has to come back from the file, even the one of 765 bytes that no file
        // name of 255 could carry.
        EXPECT_EQ (readPresetName (file), name);
        EXPECT_EQ (editor->presetBar.presetComboBox.getText(), "Current: " + name);
    }

    EXPECT_EQ (presetFiles().size(), names.size()) << "the two that share their first 255 characters too";

    // Each loads its own values, and a plain save rewrites its own file.
    for (int i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE (i);
        // Moved away first, so the value checked after the load can only come from the file.
        setParameterValueWithGesture (processor.parameters, ParamID::threshold, 0);
        load (names[i]);
        EXPECT_EQ (threshold(), -10.0f - (float) i);

        // -30 to -33 does not overlap the first round's -10 to -13, so a file that was not
        // rewritten is noticed.
        setParameterValueWithGesture (processor.parameters, ParamID::threshold, -30.0f - (float) i);
        pick (PresetMenu::Action::save);
        ASSERT_NE (styledDialog(), nullptr);
        EXPECT_EQ (styledDialog()->getTitle(), "Preset Saved");
        closeStyledDialog();
    }

    EXPECT_EQ (presetFiles().size(), names.size());

    // Read after the last save, because a later save could have overwritten an earlier preset's
    // file: the third would then hold -33 instead of -32.
    for (int i = 0; i < names.size(); ++i)
    {
        juce::ValueTree values;
        ASSERT_TRUE (readPresetValues (library.findPresetFile (names[i]), values));
        EXPECT_EQ (getFloatFromVar (values[ParamID::threshold], 0), -30.0f - (float) i) << i;
    }
}

} // namespace
} // namespace fendracor
