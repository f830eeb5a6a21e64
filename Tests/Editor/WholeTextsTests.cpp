#include "Displays/ModernMessageDialog.h"
#include "Displays/NoiseGateGraphComponent.h"
#include "Editor/OpenEditor.h"
#include "Harness/DrawnTexts.h"
#include "Harness/Gestures.h"
#include "Harness/Rig.h"
#include "Presets/PresetManager.h"
#include "Settings/GlobalSettings.h"
#include "Support/ParameterIDs.h"

// Every caption, label and message is shown whole, in every language and both layouts: nothing is cut short, reaches
// out of sight or lies over another text. The hints' bubbles have a test of their own beside the translations.

namespace fendracor
{
namespace
{

/** The corner's grip is drawn in its corner alone, and may lie over the corner of a button beside it. The A-GAIN
    knob and its mode letter share a corner by design; which of them lies on top is the layout's own test.
*/
bool mayCoverByDesign (const juce::Component& component)
{
    return dynamic_cast<const juce::ResizableCornerComponent*> (&component) != nullptr
           || component.getName() == "A-GAIN";
}

juce::String faultsOf (juce::Component& top, const std::function<bool (const juce::Component&)>& mayCover = {})
{
    return textFaultsOf (top,
                         [&] (const juce::Component& c) { return mayCoverByDesign (c) || (mayCover && mayCover (c)); })
        .joinIntoString ("\n");
}

struct WholeTexts : testing::Test
{
    WholeTexts() { pumpMessages (50); }

    ~WholeTexts() override { GlobalSettings::getInstance().setLanguageIndex (Language::english); }

    /** Each list of the bottom bar, opened from its button: its rows whole, inside the window and clear of the bar,
        whose buttons stay where a click reaches them.
    */
    void expectWholeLists()
    {
        auto& tools = editor->toolBar;

        for (auto [button, list] : { std::pair (&tools.languageButton, &tools.languageDropdown),
                                     { &tools.oversamplingButton, &tools.oversamplingDropdown },
                                     { &tools.ambienceButton, &tools.ambienceDropdown } })
        {
            SCOPED_TRACE (list->getName());
            click (*button);
            ASSERT_TRUE (list->isOpen);

            EXPECT_TRUE (editor->getLocalBounds().contains (list->getBounds())) << list->getBounds().toString();
            EXPECT_LE (list->getBottom(), button->getY()) << list->getBounds().toString();
            EXPECT_EQ (faultsOf (*editor, [list] (const juce::Component& c) { return &c == list; }), "");

            click (*button);
            EXPECT_FALSE (list->isOpen);
        }

        // A list left open is closed by a change of layout, instead of staying where its button was.
        click (tools.languageButton);
        editor->applyMiniMode (! editor->modes.isMiniMode);
        EXPECT_FALSE (tools.languageDropdown.isOpen);
        editor->applyMiniMode (! editor->modes.isMiniMode);
    }

    Rig rig;
    OpenEditor editor { rig.processor };
};

TEST_F (WholeTexts, EveryCaptionInEveryLanguageAndBothLayouts)
{
    auto& tools = editor->toolBar;
    ASSERT_GT (findDrawnTexts (*editor).texts.size(), 40u) << "the window's texts are found";

    for (LanguageIndex language = 0; language < Language::count; ++language)
    {
        GlobalSettings::getInstance().setLanguageIndex (language);

        for (const auto mini : { false, true })
        {
            SCOPED_TRACE (languageCodes[language] + (mini ? " mini" : " full"));
            editor->applyMiniMode (mini);
            editor->readouts.updateReadouts(); // As each tick on screen does

            // Each caption that the bottom bar's buttons take turns to show, in the basic and the advanced mode.
            for (const auto step : { 0, 1, 2 })
            {
                rig.processor.oversamplingFactor = step == 0 ? 1 : step * 2;
                rig.processor.setAmbienceMode (step);
                tools.updateOversamplingButtonText();
                tools.updateAmbienceButtonText();
                click (editor->modeButtons.basicButton);

                EXPECT_EQ (faultsOf (*editor), "") << "step " << step;
            }

            expectWholeLists();
        }

        editor->applyMiniMode (false);

        // The mini layout shows the side panel's sections in windows of their own.
        editor->applyMiniMode (true);

        for (auto [button, section] : { std::pair (&editor->modeButtons.analyzerButton, 0),
                                        { &editor->modeButtons.sidechainButton, 2 },
                                        { &editor->modeButtons.utilityButton, 3 } })
        {
            click (*button);
            auto* window = editor->sidePanelWindows.getWindow (section);
            ASSERT_NE (window, nullptr);
            EXPECT_GT (findDrawnTexts (*window).texts.size(), 5u) << "the window's texts are found";
            EXPECT_EQ (faultsOf (*window), "") << languageCodes[language] << " window " << section;
            click (*button);
        }

        editor->applyMiniMode (false);

        // The gate graph over the waveform, beside the readouts.
        click (editor->modeButtons.focusButton);
        ASSERT_TRUE (editor->gateGraph->isVisible());
        EXPECT_EQ (faultsOf (*editor), "") << languageCodes[language] << " focus";
        click (editor->modeButtons.focusButton);

        for (auto* section : { &editor->modeButtons.analyzerButton, &editor->modeButtons.sidechainButton,
                               &editor->modeButtons.utilityButton })
        {
            click (*section);
            ASSERT_TRUE (editor->sidePanel.isVisible());
            EXPECT_EQ (faultsOf (*editor), "") << languageCodes[language] << " " << section->getButtonText();
            click (*section);
        }
    }
}

TEST_F (WholeTexts, InTheMiniLayoutTheLanguageListLeavesTheBarBelowItToItsButtons)
{
    rig.set (ParamID::miniMode, 1);
    editor->applyMiniMode (true);
    auto& tools = editor->toolBar;
    auto& analyzer = editor->modeButtons.analyzerButton;

    pressOnScreen (tools.languageButton, tools.languageButton.getLocalBounds().getCentre().toFloat());
    ASSERT_TRUE (pumpUntil ([&] { return tools.languageDropdown.isOpen; }));

    // The top row of ANALYZER's pixels, which the list used to cover with its last row, FR.
    pressOnScreen (analyzer, { (float) analyzer.getWidth() / 2.0f, 1.0f });
    pumpMessages (50);

    EXPECT_EQ (GlobalSettings::getInstance().globalLanguageIndex, Language::english);
    EXPECT_TRUE (analyzer.getToggleState());

    // The list, still open, picks what its lower rows show.
    auto& list = tools.languageDropdown;
    ASSERT_TRUE (list.isOpen);
    pressOnScreen (list, { 30.0f, (float) list.getHeight() - 12.0f });
    EXPECT_TRUE (pumpUntil ([&] { return GlobalSettings::getInstance().globalLanguageIndex == Language::french; }));
}

TEST_F (WholeTexts, ThePresetBoxShowsTheWholeNameOfEachFactoryPreset)
{
    auto& box = editor->presetBar.presetComboBox;

    for (const auto& name : rig.processor.presetManager.getFactoryPresetNames())
    {
        ASSERT_TRUE (editor->presetActions->loader.loadFactoryPreset (name)) << name;
        pumpMessages (10);
        ASSERT_EQ (box.getText(), "Current: " + name);
        EXPECT_EQ (faultsOf (*editor), "") << name;
    }
}

TEST (WholeTextsOfTheGateGraph, TheLegendAndTheAxesAtAnyThresholdAndRange)
{
    NoiseGateGraphComponent graph;
    graph.setSize (240, 240);
    graph.setActive (true);

    const struct
    {
        float threshold, range;
    } cases[] {
        // Within the THRESH and RANGE knobs' ranges.
        { -20.0f, -60.0f }, { -8.1f, -60.0f },  { 0.0f, 0.0f },   { 0.0f, -75.0f },   { -3.0f, -10.0f },
        { -40.0f, -45.0f }, { -60.0f, -75.0f }, { -60.0f, 0.0f }, { -50.0f, -30.0f }, { -1.0f, -2.0f },
    };

    for (const auto& [threshold, range] : cases)
    {
        graph.updateParameters (threshold, range);
        const auto drawn = findDrawnTexts (graph);
        EXPECT_EQ (faultsOfTexts (drawn).joinIntoString ("\n"), "") << threshold << " dB, range " << range << " dB";

        // The legend is there: the threshold's and the range's texts besides the eleven of the axes.
        EXPECT_GE (drawn.texts.size(), 13u) << threshold << " dB, range " << range << " dB";
    }
}

TEST (WholeTextsOfTheMessageDialog, EveryMessageWrapsWithinItsBox)
{
    const auto longName = juce::String ("Snare-ghostnote with a name longer than the dialog is wide");

    const struct
    {
        const char* title;
        juce::String message, link;
    } cases[] {
        { "Cannot Save",
          "Please select a user preset to save, or use 'Save as...' from the preset menu to create a new preset.",
          {} },
        { "Cannot Save",
          "Factory presets cannot be modified. Please use 'Save as...' to create a new user preset.",
          {} },
        { "Save Failed", "Failed to save preset.\n\nPlease check file permissions.", {} },
        { "Preset Saved", "Preset '" + longName + "' has been saved successfully.", {} },
        { "Delete Preset",
          "Are you sure you want to delete preset '" + longName + "'?\n\nThis action cannot be undone.",
          {} },
        { "Load Failed",
          "Preset not found: " + longName
              + "\n\nAvailable presets: Default, Vocal Gate, Vocal Clean, Vocal Reverse, "
                "Drum Gate, Kick Drum, Snare Drum, Hi-Hat, Drum Reverse, Electric Guitar, Acoustic Guitar, Piano",
          {} },
        { "Important Update",
          "A new version is out. It mends the preset list and the analyser, and it opens faster in every host.",
          "Read what changed and download it at https://example.com/downloads/fendracor/latest-version-notes" },
    };

    for (const auto& [title, message, link] : cases)
    {
        ModernMessageDialog dialog (title, message, link);
        EXPECT_EQ (faultsOf (dialog), "") << message;
    }
}

} // namespace
} // namespace fendracor

namespace fendracor
{
namespace
{

TEST (WholeTextsOfTheMessageDialog, AMessageTooLongForTheLargestBoxEndsAboveItsLinkAndButtons)
{
    const auto names = juce::String::repeatedString ("Snare-Deep, Kick-Jazz, Hi-Hat-Reverse, ", 40);

    for (const auto& link : { juce::String(), juce::String ("Read more at https://example.com/fendracor/presets") })
    {
        ModernMessageDialog dialog ("Load Failed", "Preset not found: X\n\nAvailable presets: " + names, link);
        ASSERT_EQ (dialog.getHeight(), 400);

        // Only the message's last row is cut short: nothing lies over the link or the Close button.
        const auto faults = textFaultsOf (dialog);
        EXPECT_EQ (faults.size(), 1) << faults.joinIntoString ("\n");
        EXPECT_TRUE (faults[0].startsWith ("cut short")) << faults[0];
    }
}

} // namespace
} // namespace fendracor
