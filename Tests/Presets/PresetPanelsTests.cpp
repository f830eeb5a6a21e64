/*
 * Tests two preset panels by operating their combo box and buttons and then looking at the log,
 * the item texts and the bounds. PresetUtilityComponent works directly on a PresetManager and a
 * processor's parameters. NewPresetUI has neither and hands each action to a callback, or logs a
 * line when none is set.
 */
#include "Harness/Gestures.h"
#include "Harness/PresetHome.h"
#include "Harness/Rig.h"
#include "Presets/Panels/NewPresetUI.h"
#include "Presets/Panels/PresetUtilityComponent.h"

namespace fendracor
{
namespace
{

juce::ComboBox& listOf (const juce::Component& panel)
{
    return *descendantsOf<juce::ComboBox> (panel).at (0);
}

juce::StringArray itemsOf (const juce::Component& panel)
{
    juce::StringArray items;

    for (int i = 0; i < listOf (panel).getNumItems(); ++i)
        items.add (listOf (panel).getItemText (i));

    return items;
}

void choose (const juce::Component& panel, const juce::String& name)
{
    // The assertion returns from this function only, so the calling test carries on after a
    // missing name. Without it, indexOf would give -1 and clear the selection.
    ASSERT_TRUE (itemsOf (panel).contains (name));
    listOf (panel).setSelectedItemIndex (itemsOf (panel).indexOf (name), juce::sendNotificationSync);
}

std::string layoutOf (const juce::Component& panel)
{
    juce::StringArray bounds;

    // Bounds are relative to the panel and follow the order of its children, so adding a child in
    // between changes the expected text.
    for (const auto* child : panel.getChildren())
        bounds.add (child->getBounds().toString());

    return joined (bounds);
}

struct PresetUtilityPanel : testing::Test, PresetHome
{
    PresetUtilityPanel()
    {
        // "Listed" goes into the shared list and "Filed" into a file of its own, two kinds the
        // panel treats differently. The panel already exists at this point, hence the refresh.
        manager.savePreset ("Listed", {});
        manager.savePresetToFile ("Filed", {}, {});
        panel.refreshPresetList();
        panel.setSize (120, 100);
    }

    /** Whether pressing the button with that name selected logs the line. */
    bool logs (const char* button, const char* name, const char* line)
    {
        choose (panel, name);
        // Cleared after choosing, so that only lines caused by the click can match.
        log.clear();
        click (buttonNamed (panel, button));
        return log.contains (line);
    }

    LogCapture log;
    Rig rig;
    PresetManager manager { folders };
    PresetUtilityComponent panel { manager, rig.processor.parameters };
};

TEST_F (PresetUtilityPanel, IsLaidOutAndPainted)
{
    // A margin of 10 leaves 100 of the 120 pixels. Two buttons take 100 / 3 = 33 each with gaps of
    // 2, and the last gets the remaining 30.
    EXPECT_EQ (layoutOf (panel), "10 10 100 20,10 35 100 25,10 65 33 25,45 65 33 25,80 65 30 25");
    EXPECT_THAT (joined (itemsOf (panel)), testing::MatchesRegex ("Select Preset...,Default,.*Reverse,Filed,Listed"));

    const auto picture = pictureOf (panel);
    // The column at x = 0 is the one-pixel border and x = 1 is already background, as the children
    // start at x = 10.
    EXPECT_EQ (picture.getPixelAt (0, 50).getARGB(), 0xff555555);
    EXPECT_EQ (picture.getPixelAt (1, 50).getARGB(), 0xff2d2d2d);
}

TEST_F (PresetUtilityPanel, LoadsSavesAndDeletes)
{
    // The order matters: "Drum Reverse" sets the parameters, saving copies them into "Listed", and
    // Default resets them. Loading "Listed" must then bring back range -40 and reverse.
    EXPECT_TRUE (logs ("Load", "Drum Reverse", "Preset loaded: Drum Reverse"));
    EXPECT_TRUE (logs ("Save", "Listed", "Preset saved: Listed"));
    EXPECT_TRUE (logs ("Load", "Default", "Preset loaded: Default"));
    EXPECT_FALSE (rig.processor.reverseMode);

    EXPECT_TRUE (logs ("Load", "Listed", "Preset loaded: Listed"));
    EXPECT_NEAR (rig.get ("range"), -40, 0.01);
    EXPECT_TRUE (rig.processor.reverseMode);

    EXPECT_TRUE (logs ("Delete", "Listed", "Preset deleted: Listed"));
    EXPECT_FALSE (itemsOf (panel).contains ("Listed"));
    // Id 1 is the placeholder, so nothing stays selected after a delete.
    EXPECT_EQ (listOf (panel).getSelectedId(), 1);
}

TEST_F (PresetUtilityPanel, SaysWhatItDidNotDo)
{
    EXPECT_TRUE (logs ("Load", "Select Preset...", "No preset selected"));
    EXPECT_TRUE (logs ("Save", "Select Preset...", "No preset selected for saving"));
    EXPECT_TRUE (logs ("Delete", "Select Preset...", "No preset selected for deletion"));
    // "Filed" is offered in the list, but the panel's buttons neither load nor delete a preset
    // that lives in its own file.
    EXPECT_TRUE (logs ("Load", "Filed", "Failed to load preset: Filed"));
    EXPECT_TRUE (logs ("Save", "Piano", "Failed to save preset: Piano"));
    EXPECT_FALSE (logs ("Delete", "Filed", "Preset deleted: "));
}

struct ControllerPanel : testing::Test
{
    ControllerPanel() { panel.setSize (105, 65); }

    bool canSaveOrDelete() const
    {
        // False means that both buttons are disabled.
        return buttonNamed (panel, "Save").isEnabled() || buttonNamed (panel, "Delete").isEnabled();
    }

    void clickEveryButton() const
    {
        for (const auto* caption : { "Undo", "Save", "Delete", "New", "Refresh" })
            click (buttonNamed (panel, caption));
    }

    LogCapture log;
    NewPresetUI panel;
};

TEST_F (ControllerPanel, IsLaidOutAndListsItsFixedNames)
{
    // Inside a margin of 5 the width is 95, so each button gets 95 / 5 = 19. The gaps of 2 are not
    // subtracted first, which leaves the last button only 100 - 89 = 11.
    EXPECT_EQ (layoutOf (panel), "5 5 95 25,5 35 19 25,26 35 19 25,47 35 19 25,68 35 19 25,89 35 11 25");
    EXPECT_EQ (joined (itemsOf (panel)), "Select Preset...");
    EXPECT_FALSE (canSaveOrDelete());

    panel.refreshPresetList();
    EXPECT_EQ (joined (itemsOf (panel)), "Select Preset...,Default,Vocal Gate,Drum Gate,Bass Gate,Guitar Gate");
}

TEST_F (ControllerPanel, ButtonsCallTheirActionsWithTheLastChosenName)
{
    juce::StringArray calls;
    panel.onPresetSelected = [&] (const juce::String& name) { calls.add ("select " + name); };
    panel.onSave = [&] (const juce::String& name) { calls.add ("save " + name); };
    panel.onDelete = [&] (const juce::String& name) { calls.add ("delete " + name); };
    panel.onUndo = [&] { calls.add ("undo"); };
    panel.onNew = [&] { calls.add ("new"); };
    panel.onRefresh = [&] { calls.add ("refresh"); };

    panel.refreshPresetList();
    choose (panel, "Drum Gate");
    // Going back to the placeholder makes no select call and does not clear the remembered name,
    // so Save and Delete below still receive "Drum Gate".
    choose (panel, "Select Preset...");
    clickEveryButton();

    EXPECT_EQ (joined (calls), "select Drum Gate,undo,save Drum Gate,delete Drum Gate,new,refresh");
    EXPECT_FALSE (log.contains ("SUCCESS"));
}

TEST_F (ControllerPanel, WithoutActionsButtonsLogAndRefreshClearsTheSelection)
{
    panel.refreshPresetList();
    choose (panel, "Drum Gate");
    clickEveryButton();

    for (const juce::String feature : { "Undo", "Save", "Delete", "New preset" })
        EXPECT_EQ (log.count ("SUCCESS: " + feature + " functionality - to be implemented"), 1) << feature;

    // Refresh is the last button clicked. Clicked any earlier, it would clear the name before Save
    // and Delete had used it.
    EXPECT_TRUE (panel.selectedPreset.isEmpty());
    EXPECT_FALSE (canSaveOrDelete());

    // Called directly because the disabled button would not react to a click. The handler checks
    // for an empty selection itself.
    buttonNamed (panel, "Delete").onClick();
    EXPECT_TRUE (log.contains ("ERROR: Please select a preset to delete"));
}

} // namespace
} // namespace fendracor
