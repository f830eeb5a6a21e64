#include "Editor/OpenEditor.h"
#include "Harness/PresetHome.h"

namespace fendracor
{
namespace
{

struct PresetBarInTheEditor : testing::Test, PresetHome
{
    float threshold() const { return getParameterValue (processor.parameters, ParamID::threshold); }
    double thresholdKnob() const { return editor->knobRow.getKnob (KnobRow::threshold).getValue(); }

    LogCapture log;
    PresetManager library { folders };
    PluginProcessor processor { library };
    OpenEditor editor { processor };
};

TEST_F (PresetBarInTheEditor, TheBarTheKeysAndTheKnobsReachThePresetActions)
{
    ASSERT_TRUE (pumpUntil ([&] { return editor->presetActions != nullptr; }));
    auto& bar = editor->presetBar;
    auto& actions = *editor->presetActions;

    // A, change, B, change, A.
    setParameterValueWithGesture (processor.parameters, ParamID::threshold, -30);
    bar.slotBButton.onClick();
    setParameterValueWithGesture (processor.parameters, ParamID::threshold, -6);
    bar.slotAButton.onClick();
    EXPECT_FLOAT_EQ (threshold(), -30);
    EXPECT_DOUBLE_EQ (thresholdKnob(), -30);
    EXPECT_EQ (bar.slotAButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff4a90e2));

    // A turn of the knob, and the undo key.
    editor->knobRow.getKnob (KnobRow::threshold).setValue (-40, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (threshold(), -40);
    editor->keyCommands.performUndo();
    EXPECT_FLOAT_EQ (threshold(), -30);
    EXPECT_DOUBLE_EQ (thresholdKnob(), -30);
    editor->keyCommands.performUndo(); // The switch to A
    EXPECT_FLOAT_EQ (threshold(), -6);

    // The menu.
    int drumGate = 0;

    for (int id = 1; id < 100 && drumGate == 0; ++id)
        if (const auto choice = actions.getMenu()->getChoice (id);
            std::holds_alternative<PresetMenu::Load> (choice)
            && std::get<PresetMenu::Load> (choice).name == "Drum Gate")
            drumGate = id;

    bar.presetComboBox.setSelectedId (drumGate, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (threshold(), -15);
    EXPECT_DOUBLE_EQ (thresholdKnob(), -15);
    EXPECT_EQ (bar.presetComboBox.getText(), "Current: Drum Gate");

    // The "Default" button's tree: a preview shows on the knob and changes nothing.
    bar.defaultPresetButton.onClick();
    ASSERT_TRUE (bar.presetTree.isVisible());
    actions.getTree()->previewPreset ("Hard Gate");
    EXPECT_FLOAT_EQ (threshold(), -15);
    const auto previewed = thresholdKnob();
    bar.defaultPresetButton.onClick();
    EXPECT_FALSE (bar.presetTree.isVisible());
    EXPECT_DOUBLE_EQ (thresholdKnob(), -15);
    EXPECT_NE (previewed, -15);
}

} // namespace
} // namespace fendracor
