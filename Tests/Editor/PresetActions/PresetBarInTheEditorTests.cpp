/*
 * Drives the preset actions of a live editor by mouse events, button callbacks and direct calls,
 * then compares what the controls show with the parameters in force, the saved state and the log.
 * The distinction behind most of the checks is that a load changes the parameters and can be
 * undone, while a preview changes only what the controls show. Factory presets give known numbers,
 * such as Drum Gate's threshold of -15; other presets are first saved from a snapshot of the
 * current values. Towards the end, a logger that throws makes one part of a load or preview fail
 * halfway.
 */
#include "Editor/PresetActions/PresetBarInTheEditor.h"
#include "Presets/Controller/NewPresetController.h"
#include "Presets/Snapshots.h"

namespace fendracor
{
namespace
{

// Each block starts from the threshold that the block before left, so their order matters. After
// the slots it runs through -30, -40, -30, -6 and -15.
TEST_F (PresetBarInTheEditor, TheBarTheKeysAndTheKnobsReachThePresetActions)
{
    auto& bar = editor->presetBar;
    auto& actions = *editor->presetActions;

    // A, change, B, change, A.
    setParameterValueWithGesture (processor.parameters, ParamID::threshold, -30);
    // From here on the changes belong to slot B. A keeps its -30, and the return to A fails the
    // checks if B's -6 has leaked into it.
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
    // A slot switch is an undo step of its own. Taking it back restores what was in force in slot
    // B, so the threshold goes from -30 to -6.
    editor->keyCommands.performUndo(); // The switch to A
    EXPECT_FLOAT_EQ (threshold(), -6);

    // The menu.
    int drumGate = 0;

    // Searching for the id keeps the test independent of the menu's order. 0 stands for not found
    // yet, and the first Load choice of that name ends the search.
    for (int id = 1; id < 100 && drumGate == 0; ++id)
        if (const auto choice = actions.getMenu()->getChoice (id);
            std::holds_alternative<PresetMenu::Load> (choice)
            && std::get<PresetMenu::Load> (choice).name == "Drum Gate")
            drumGate = id;

    bar.presetComboBox.pickItem (drumGate);
    EXPECT_FLOAT_EQ (threshold(), -15);
    EXPECT_DOUBLE_EQ (thresholdKnob(), -15);
    EXPECT_EQ (bar.presetComboBox.getText(), "Current: Drum Gate");

    // The "Default" button's tree: a preview shows on the knob and changes nothing.
    bar.defaultPresetButton.onClick();
    ASSERT_TRUE (bar.presetTree.isVisible());
    actions.getTree()->previewPreset ("Hard Gate");
    EXPECT_FLOAT_EQ (threshold(), -15);
    // Read while the preview is up and compared at the end. If the knob had never left -15, the
    // other checks would pass even with a preview that did nothing.
    const auto previewed = thresholdKnob();
    bar.defaultPresetButton.onClick();
    EXPECT_FALSE (bar.presetTree.isVisible());
    EXPECT_DOUBLE_EQ (thresholdKnob(), -15);
    EXPECT_NE (previewed, -15);
}

// Makes five changes by mouse, then undoes them one at a time and compares the state after each.
// Two changes merged into one step, or one split in two, would put every later comparison out of
// line.
TEST_F (PresetBarInTheEditor, EachClickAndDragIsOneUndoStepHoweverQuickTheyFollow)
{
    auto& buttons = editor->modeButtons;
    auto& knob = editor->knobRow.getKnob (KnobRow::threshold);
    const auto before = threshold();

    struct Shown
    {
        bool advanced, reverse, bypass, focus;
        float threshold;
    };

    // Checks controls and parameters together, since an undo could restore the one and leave the
    // other behind. The knob is enabled, and the basic button lit, exactly when the fader is
    // advanced.
    const auto expectShown = [&] (const Shown& shown, int step)
    {
        SCOPED_TRACE ("after step " + std::to_string (step));
        EXPECT_EQ (processor.faderIsAdvanced, shown.advanced);
        EXPECT_EQ (knob.isEnabled(), shown.advanced);
        EXPECT_EQ (buttons.basicButton.getToggleState(), shown.advanced);
        EXPECT_EQ (buttons.reverseButton.getToggleState(), shown.reverse);
        EXPECT_EQ (buttons.bypassButton.getToggleState(), shown.bypass);
        EXPECT_EQ ((bool) editor->waveform->focusMode, shown.focus);
        EXPECT_DOUBLE_EQ (knob.getValue(), shown.threshold);
        expectInForce ({ { ParamID::reverse, shown.reverse ? 1.0f : 0.0f },
                         { ParamID::bypass, shown.bypass ? 1.0f : 0.0f },
                         { ParamID::threshold, shown.threshold } });
    };

    // With no pause between them, the settling of one change never falls between two presses.
    press (buttons.basicButton);
    press (buttons.reverseButton);
    press (buttons.bypassButton);
    press (buttons.focusButton);
    // The drag works only because the first press enabled the knob. It goes up 40 pixels in four
    // moves of ten, which must make one undo step, as they share one press and one release.
    press (knob, { 0, -40 });
    const auto turned = threshold();
    // Without a clear turn of the knob, the first undo would have nothing to show.
    ASSERT_GT (turned, before + 1.0f);

    // The latest change goes first: the knob's turn, then focus, bypass, reverse and finally the
    // advanced fader. Every row has the starting threshold, because the first undo already takes
    // back the turn.
    const std::vector<Shown> afterEachUndo { { true, true, true, true, before },
                                             { true, true, true, false, before },
                                             { true, true, false, false, before },
                                             { true, false, false, false, before },
                                             { false, false, false, false, before } };
    expectShown ({ true, true, true, true, turned }, 0);

    for (size_t step = 0; step < afterEachUndo.size(); ++step)
    {
        press (editor->presetBar.undoButton);
        expectShown (afterEachUndo[step], (int) step + 1);
    }
}

// Compares what is shown with what is in force twice: during the preview, after the refresh has
// had time to run, and again once a press on a control has ended it.
TEST_F (PresetBarInTheEditor, APreviewKeepsItsLookAcrossTheRefreshAndAControlEndsIt)
{
    auto& actions = *editor->presetActions;
    auto& buttons = editor->modeButtons;
    // Starts from the values in force and overrides six of them. Each override is picked so that
    // the matching control has something to show that differs from the live gate or, for the knee,
    // from the stored number.
    const auto values = captureSnapshot (processor.parameters)
                            .setProperty (ParamID::reverse, true, nullptr)
                            .setProperty (ParamID::detect, 4, nullptr)
                            .setProperty (ParamID::threshold, -44, nullptr)
                            .setProperty (ParamID::knee, 1.5, nullptr) // Outside the parameter's range
                            .setProperty (ParamID::accent, 9, nullptr)
                            .setProperty (ParamID::actGain, 7, nullptr);
    ASSERT_TRUE (library.savePresetToFile ("Backwards", values, {}));
    // Changed after the snapshot was taken, so a 6 on the knob during the preview can only be the
    // value in force.
    setParameterValueWithGesture (processor.parameters, ParamID::inputGain, 6.0f);
    const auto detectInForce = getParameterValue (processor.parameters, ParamID::detect);
    // If detect were already at 4, the switch would show 4 with or without a preview.
    ASSERT_NE (detectInForce, 4.0f);

    press (editor->presetBar.defaultPresetButton);
    ASSERT_TRUE (editor->presetBar.presetTree.isVisible());
    actions.getTree()->previewPreset ("Backwards");
    pumpMessages (300); // Several refresh ticks, and the first steps of the blink

    EXPECT_TRUE (actions.preview.isPreviewMode());
    EXPECT_TRUE (buttons.reverseButton.getToggleState());
    EXPECT_DOUBLE_EQ (editor->knobRow.detectionSwitch.getValue(), 4.0);
    EXPECT_DOUBLE_EQ (thresholdKnob(), -44.0);
    EXPECT_DOUBLE_EQ (editor->knobRow.getKnob (KnobRow::knee).previewValue, 0.0) << "what a load would give";
    // The threshold knob shows -44 while the host's value, the sound's value and the saved state
    // stay at -12, so a project saved during a preview does not take the preview in.
    expectInForce ({ { ParamID::reverse, 0 }, { ParamID::detect, detectInForce }, { ParamID::threshold, -12 } });

    // A preset holds no input gain, so that knob marks its own value; ACCENT and A-GAIN show the preset's values
    // unmarked.
    const auto& input = editor->knobRow.getKnob (KnobRow::inputGain);
    const auto& accent = editor->knobRow.getKnob (KnobRow::accent);
    const auto& aGain = editor->knobRow.getKnob (KnobRow::aGain);
    EXPECT_TRUE (input.showPreviewTick);
    EXPECT_DOUBLE_EQ (input.previewValue, 6.0);
    EXPECT_DOUBLE_EQ (input.getValue(), 6.0);
    EXPECT_DOUBLE_EQ (accent.getValue(), 9.0);
    EXPECT_FALSE (accent.showPreviewTick);
    EXPECT_DOUBLE_EQ (aGain.getValue(), 7.0);
    EXPECT_TRUE (aGain.previewActive);
    EXPECT_FALSE (aGain.showPreviewTick);
    expectInForce ({ { ParamID::actGain, 0 } });

    // The press ends the preview before the click acts, so the click turns on the reverse mode in force.
    press (buttons.reverseButton);
    EXPECT_FALSE (actions.preview.isPreviewMode());
    EXPECT_TRUE (editor->presetBar.presetTree.isVisible());
    // A click that toggled the previewed look would have gone from on to off and left reverse at
    // 0. Starting from the real state, off, it gives 1.
    expectInForce ({ { ParamID::reverse, 1 }, { ParamID::threshold, -12 } });
    EXPECT_DOUBLE_EQ (thresholdKnob(), -12.0);
    EXPECT_DOUBLE_EQ (editor->knobRow.detectionSwitch.getValue(), detectInForce);
    EXPECT_FALSE (input.showPreviewTick);
    EXPECT_DOUBLE_EQ (accent.getValue(), 0.0);
    EXPECT_DOUBLE_EQ (aGain.getValue(), 0.0);
    EXPECT_FALSE (aGain.previewActive);
}

TEST_F (PresetBarInTheEditor, ADragDuringAPreviewStartsFromTheValueInForce)
{
    // This preset differs from the values in force only in its threshold, -44 against -12.
    const auto values = captureSnapshot (processor.parameters).setProperty (ParamID::threshold, -44, nullptr);
    ASSERT_TRUE (library.savePresetToFile ("Low Door", values, {}));
    press (editor->modeButtons.basicButton); // The knobs come alive

    press (editor->presetBar.defaultPresetButton);
    editor->presetActions->getTree()->previewPreset ("Low Door");
    ASSERT_DOUBLE_EQ (thresholdKnob(), -44.0);

    // A few pixels up: a small step from the threshold that is heard, not from the one that the preview showed.
    press (editor->knobRow.getKnob (KnobRow::threshold), { 0, -8 });
    EXPECT_FALSE (editor->presetActions->preview.isPreviewMode());
    // The two bounds allow a rise of less than 3 from -12. A drag that began at the previewed -44
    // would end far below the lower bound.
    EXPECT_GT (threshold(), -12.0f);
    EXPECT_LT (threshold(), -9.0f);
    EXPECT_DOUBLE_EQ (thresholdKnob(), threshold());
}

// Slot A and the copied parameters both hold -30, while the live value is set to -6 before each
// step, so either way back to -30 can be seen.
TEST_F (PresetBarInTheEditor, ASlotSwitchOrAPasteDuringAPreviewShowsWhatItBrings)
{
    auto& actions = *editor->presetActions;
    setParameterValueWithGesture (processor.parameters, ParamID::threshold, -30);
    editor->keyCommands.copyParameters();
    actions.switchToSlotB();
    setParameterValueWithGesture (processor.parameters, ParamID::threshold, -6);

    for (const auto& step : std::vector<std::function<void()>> { [&] { actions.switchToSlotA(); },
                                                                 [&] { editor->keyCommands.pasteParameters(); } })
    {
        // In the second round slot A is the active one, so this replaces its -30 as well, and only
        // the paste can bring -30 back.
        setParameterValueWithGesture (processor.parameters, ParamID::threshold, -6);
        // Three different numbers show which one wins: the preview has -15, the live value is -6,
        // and the step must bring -30.
        ASSERT_TRUE (actions.preview.enterPreviewMode ("Drum Gate"));
        step();
        // Lets the window run for a while, so the knob must not only reach -30 but stay there.
        pumpMessages (100);

        EXPECT_FALSE (actions.preview.isPreviewMode());
        expectInForce ({ { ParamID::threshold, -30 } });
        EXPECT_DOUBLE_EQ (thresholdKnob(), -30.0);
    }
}

TEST_F (PresetBarInTheEditor, TheNewerControllerIsAskedOnlyForWhatTheLibraryLacks)
{
    auto& actions = *editor->presetActions;
    // The controller is not there as soon as the editor opens; it appears while messages are being
    // delivered, so the test has to wait for it.
    ASSERT_TRUE (pumpUntil ([&] { return actions.getNewPresetController() != nullptr; }));
    EXPECT_TRUE (log.contains ("New preset system initialized successfully"));

    // A preset that only the controller's own store holds, as an older version saved it.
    setParameterValueWithGesture (processor.parameters, ParamID::hold, 321);
    ASSERT_TRUE (actions.getNewPresetController()->savePreset ("Older"));
    const auto storeFile =
        juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("Fendracor/UserPresets.xml");
    // The store is a file under the documents folder. The guard deletes it however the test body
    // is left from here on, so that no later run finds "Older" in it.
    const juce::ScopeGuard removeStore { [&] { storeFile.deleteFile(); } };
    // Moves the live value away from 321, or the load below would have nothing to change.
    setParameterValueWithGesture (processor.parameters, ParamID::hold, 50);

    actions.actions.savePreset();
    EXPECT_EQ (editor->presetBar.presetComboBox.getText(), "Current: Default");

    // The library has no preset of this name, so the value 321 has to come from the controller's
    // store.
    actions.loader.loadUserPresetFile ("Older");
    expectInForce ({ { ParamID::hold, 321 } });
    EXPECT_EQ (editor->presetBar.presetComboBox.getText(), "Current: Older");
    EXPECT_DOUBLE_EQ (editor->knobRow.getKnob (KnobRow::hold).getValue(), 321.0);

    // A load by way of the controller is an undo step like any other: hold goes from 321 back to
    // 50.
    editor->keyCommands.performUndo();
    expectInForce ({ { ParamID::hold, 50 } });

    // The editor's own default comes first: "Default" of the factory set, not the controller's.
    setParameterValueWithGesture (processor.parameters, ParamID::threshold, -3);
    actions.loader.loadDefaultPreset();
    expectInForce ({ { ParamID::threshold, -12 } });
}

TEST_F (PresetBarInTheEditor, LoadsPreviewsAndTheReverseSwitchLogWhatTheyDid)
{
    auto& actions = *editor->presetActions;
    const auto values = captureSnapshot (processor.parameters)
                            .setProperty (ParamID::reverse, true, nullptr)
                            .setProperty (ParamID::detect, 4, nullptr)
                            .setProperty (ParamID::threshold, -44, nullptr);
    ASSERT_TRUE (library.savePresetToFile ("Backwards", values, {}));

    // Each entry pairs an action with the lines it must log. The entries run in order and lean on
    // each other: the second enters the preview that the third leaves. Lines with an arrow go
    // through fromUTF8, because a plain literal given to juce::String is taken as ASCII.
    const std::vector<std::pair<std::function<void()>, juce::StringArray>> steps {
        { [&] { actions.loader.loadFactoryPreset ("Drum Gate"); },
          { "UI updated from factory preset parameters", "Fader graph updated from factory preset",
            "Waveform repainted for factory preset", "Fader graph updated from parameters: threshold=-15",
            "updateUIFromParametersComplete: Knee knob set to " } },
        { [&] { actions.preview.enterPreviewMode ("Backwards"); },
          { "Applied preview parameters to knobs", "Preview values - Threshold: -44",
            "Set preview values - Threshold: -44", juce::String::fromUTF8 (" → Reverse button blinking for 2 seconds"),
            "Preview: reverse=", juce::String::fromUTF8 (" → Detect switch set to 4"),
            "Preview: detect=", "Preview mode: UI values remain live, only yellow tick marks show preview parameters",
            "Preview mode: Reverse button color reset to default grey", "Preview parameters valid: true",
            "Preview parameters type: " + juce::String (snapshotType),
            "Preview mode: Reverse button blinking started for preset with reverse mode" } },
        { [&]
          {
              // The preview has to end first, so that the button follows the parameter again.
              // Reverse is then set without touching the button, and the wait gives the refresh
              // time to notice and switch it on.
              actions.preview.exitPreviewMode();
              setParameterValueWithGesture (processor.parameters, ParamID::reverse, 1.0f);
              pumpMessages (150);
          },
          { "syncReverseButtonFromDSP: Button forced to ON" } },
        { [&] { editor->resized(); }, { "A-Gain toggle button positioned at: 756, 549" } },
    };

    for (const auto& [step, lines] : steps)
    {
        // Emptied before each step, so a line left by an earlier step cannot satisfy a later one.
        log.clear();
        step();

        for (const auto& line : lines)
            EXPECT_TRUE (log.contains (line)) << line;
    }

    // A preset that does not reverse starts no blink.
    log.clear();
    actions.preview.enterPreviewMode ("Drum Gate");
    EXPECT_TRUE (log.contains ("Preview parameters type: PRESET"));
    // The check before this one shows that the preview did reach the log, so the absence of this
    // line means something.
    EXPECT_FALSE (log.contains ("Reverse button blinking started"));
}

/** Keeps the lines of the message thread while it lives, and throws at the first line that holds the text: a part
    of the window that fails halfway. */
class FailingLogger : public juce::Logger
{
public:
    explicit FailingLogger (juce::String textToFailAt) : failAt (std::move (textToFailAt))
    {
        // From here until the destructor runs, log lines come to this object and are not passed on
        // to the previous logger.
        juce::Logger::setCurrentLogger (this);
    }

    ~FailingLogger() override { juce::Logger::setCurrentLogger (previous); }

    // A copy would put the previous logger back when it dies, while the original was still meant
    // to be listening.
    FailingLogger (const FailingLogger&) = delete;
    FailingLogger& operator= (const FailingLogger&) = delete;

    bool contains (const juce::String& text) const
    {
        return std::ranges::any_of (lines, [&] (const juce::String& line) { return line.contains (text); });
    }

private:
    void logMessage (const juce::String& message) override
    {
        // The list of lines has no lock, and an exception thrown on another thread would never
        // reach the window code that is being made to fail.
        if (! juce::MessageManager::existsAndIsCurrentThread())
            return;

        // Kept before the throw, so that a test can ask for the very line that failed and know
        // that the failure took place.
        lines.add (message);

        if (failAt.isNotEmpty() && message.contains (failAt))
        {
            // Cleared before the throw, so the logger fails once. Whatever is logged afterwards,
            // including the report of this failure, is simply kept.
            failAt = {};
            throw std::runtime_error ("the waveform failed");
        }
    }

    // Members are initialised before the constructor's body runs, so this still reads the logger
    // that was current before this one took over.
    juce::Logger* const previous = juce::Logger::getCurrentLogger();
    juce::String failAt;
    juce::StringArray lines;
};

// For a load and then a preview, looks for three lines: the one that threw, the report of the
// failure, and the one that says the whole action was completed.
TEST_F (PresetBarInTheEditor, AFailedFaderTraceIsLoggedAndTheLoadOrPreviewGoesOn)
{
    auto& actions = *editor->presetActions;
    ASSERT_TRUE (library.savePresetToFile ("Mine", captureSnapshot (processor.parameters), {}));
    editor->toggleFocusMode(); // Where the waveform logs its part of the trace, and a logger of ours can fail it
    constexpr auto waveformsLine = "Preview fader trace applied to freeze mode";

    {
        // Lives only for this block, so the earlier logger is back before the window runs on
        // below.
        const FailingLogger failing (waveformsLine);
        actions.loader.loadFactoryPreset ("Drum Gate");
        EXPECT_TRUE (failing.contains (waveformsLine));
        EXPECT_TRUE (failing.contains ("Failed to update fader graph from parameters"));
        EXPECT_TRUE (failing.contains ("Factory preset loaded: Drum Gate"));
    }

    EXPECT_EQ (editor->presetBar.presetComboBox.getText(), "Current: Drum Gate");
    // A dialog could open with a delay, so the messages are delivered before looking for one.
    pumpMessages (50);
    EXPECT_EQ (editor->dialogs.getOpenDialog(), nullptr) << "the load succeeded, and says nothing";

    {
        // A new logger is needed here, as the first one has used up its single throw.
        const FailingLogger failing (waveformsLine);
        EXPECT_TRUE (actions.preview.enterPreviewMode ("Mine"));
        EXPECT_TRUE (failing.contains (waveformsLine));
        EXPECT_TRUE (failing.contains ("Fader graph update from preview parameters failed"));
        EXPECT_TRUE (failing.contains ("Preview mode entered for preset: Mine"));
    }

    EXPECT_TRUE (actions.preview.isPreviewMode());
}

TEST_F (PresetBarInTheEditor, ALoadInFocusModePutsThePointsOnTheGateInForce)
{
    editor->toggleFocusMode();
    // Drops what entering focus mode logged, so the line checked below must come from the load.
    log.clear();
    editor->presetActions->loader.loadFactoryPreset ("Drum Gate");
    EXPECT_TRUE (log.contains ("Updated fader control points from parameters: threshold=-15"));
}

TEST_F (PresetBarInTheEditor, TheCopyBoxesNameTheKeyOfThisPlatform)
{
#if JUCE_MAC
    const juce::String key ("Cmd");
#else
    const juce::String key ("Ctrl");
#endif

    // Paste before any copy, then copy, through the actions that the keys run.
    for (const auto& [action, text] :
         { std::pair { editor->keyCommands.pasteParameters,
                       "No parameters have been copied. Use " + key + "+C to copy" },
           std::pair { editor->keyCommands.copyParameters, "Use " + key + "+V to paste." } })
    {
        // The box stays open after the action has returned, and openBox waits up to a second for
        // it, giving null if none appears.
        action();
        auto* box = openBox();
        ASSERT_NE (box, nullptr) << text;
        EXPECT_THAT (box->getDescription().toStdString(), testing::HasSubstr (text.toStdString()));
        // The box must be gone before the next round, or openBox would find this one again and
        // compare the wrong text.
        answer (*box, "OK");
    }
}

} // namespace
} // namespace fendracor
