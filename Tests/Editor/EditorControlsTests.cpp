/*
 * Opens an editor on the processor of a Rig and checks that the two stay in step. Parameter
 * writes, restored states and writes from another thread must show in the controls, while clicks
 * and knob moves must reach the parameters. Much of this travels through the message loop, so
 * tests pump messages, for a fixed time or until a condition holds, before they read a result.
 * Language and advanced-only choices go through GlobalSettings::getInstance(), which belongs to no
 * single Rig or editor.
 */
#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/HostEar.h"
#include "Harness/Rig.h"
#include "Settings/GlobalSettings.h"
#include "Settings/HintSystem.h"
#include "Settings/LocalizedHints.h"
#include "Support/ParameterIDs.h"

#include <thread>

namespace fendracor
{
namespace
{

TEST (EditorControls, ControlsFollowWhateverChangesTheProcessor)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    // Saved before anything is changed, so the restore further down brings back detection 1,
    // reverse off and a threshold of -12.
    const auto state = rig.saveState();

    rig.set ({ { ParamID::detect, 5 }, { ParamID::reverse, 1 }, { ParamID::threshold, -33 } });
    rig.processor.saturationMode = SaturationMode::saturation;
    // The ambience knob shows ten times the wet level: 0.7 here is read back as 7.0 below.
    rig.processor.ambienceWetLevel = 0.7f;
    pumpMessages (150);

    EXPECT_EQ (editor->knobRow.detectionSwitch.getValue(), 5.0);
    EXPECT_TRUE (editor->modeButtons.reverseButton.getToggleState());
    EXPECT_NEAR (editor->knobRow.getKnob (KnobRow::threshold).getValue(), -33.0, 1.0e-4);
    EXPECT_EQ (editor->knobRow.aGainMode.aGainModeButton.getButtonText(), "S");
    EXPECT_EQ (editor->knobRow.getKnob (KnobRow::aGain).getMaximum(), 10.0);
    EXPECT_NEAR (editor->knobRow.getKnob (KnobRow::ambience).getValue(), 7.0, 1.0e-5);

    rig.restoreState (state);
    // Must follow the restore: mini mode is part of the saved state, so a value set earlier would
    // be overwritten.
    rig.set (ParamID::miniMode, 1);
    pumpMessages (150);

    EXPECT_EQ (editor->knobRow.detectionSwitch.getValue(), 1.0);
    EXPECT_FALSE (editor->modeButtons.reverseButton.getToggleState());
    EXPECT_NEAR (editor->knobRow.getKnob (KnobRow::threshold).getValue(), -12.0, 1.0e-4);
    EXPECT_EQ (editor->getHeight(), 180);
    EXPECT_TRUE (editor->presetBar.miniButton.getToggleState());
}

TEST (EditorControls, TheAGainKnobShowsActGainAfterEveryModeChangeThatItsButtonDidNotMake)
{
    // States as a host keeps them, each saved by an instance of its own.
    const auto stateWith = [] (int mode, float actGain)
    {
        Rig other;
        other.set (ParamID::actGain, actGain);
        other.change ({ .saturationMode = mode });
        return other.saveState();
    };

    Rig rig;
    // Set before the editor opens, so -7 is what the linear scale starts from and what the undo
    // below has to bring back.
    rig.set (ParamID::actGain, -7.0f);
    OpenEditor editor (rig.processor);
    const auto& knob = editor->knobRow.getKnob (KnobRow::aGain);
    const auto& modeButton = editor->knobRow.aGainMode.aGainModeButton;

    const auto expectShown = [&] (const char* letter, float actGain, bool withinScale = true)
    {
        // A failed ASSERT leaves only this lambda, not the test, so later steps still run and
        // report under their own letter.
        ASSERT_TRUE (pumpUntil ([&] { return modeButton.getButtonText() == letter; })) << letter;
        // The letter alone is not enough to go by. The extra time lets a late write from the knob
        // reach the parameter, where the next line would catch it.
        pumpMessages (150);
        EXPECT_FLOAT_EQ (rig.get (ParamID::actGain), actGain);

        if (withinScale)
        {
            EXPECT_NEAR (knob.getValue(), actGain, 1.0e-4);
        }
    };

    // A drive mode's scale of 0 to 10 cannot show -7 dB; the way back must not keep what it showed instead, whether
    // a host or undo takes it.
    rig.restoreState (stateWith (SaturationMode::saturation, -7.0f));
    expectShown ("S", -7.0f, false);
    // The restore is one step for undo: a single click brings back linear mode, and the knob and
    // the parameter must both read -7 again.
    click (editor->presetBar.undoButton);
    expectShown ("L", -7.0f);

    const struct
    {
        int mode;
        float actGain;
        const char* letter;
    } restores[] { { SaturationMode::saturation, -7.0f, "S" }, { SaturationMode::linear, -7.0f, "L" },
                   { SaturationMode::overdrive, 3.0f, "O" },   { SaturationMode::linear, -7.0f, "L" },
                   { SaturationMode::overdrive, -7.0f, "O" },  { SaturationMode::saturation, 4.0f, "S" } };

    // The rows run in sequence on one open editor, so each starts from the mode the last one left.
    // They cover linear to drive, drive to linear and, in the last row, overdrive straight to
    // saturation.
    for (const auto& [mode, actGain, letter] : restores)
    {
        SCOPED_TRACE (letter + juce::String (actGain));
        rig.restoreState (stateWith (mode, actGain));
        // Overdrive at 3 fits the scale of 0 to 10, so the knob is compared. Overdrive at -7 does
        // not, so only the letter and the parameter are.
        expectShown (letter, actGain, mode == SaturationMode::linear || actGain >= 0.0f);
    }
}

TEST (EditorControls, AChangeFromAnyThreadReachesWhatTheWindowDraws)
{
    Rig rig;
    rig.transport.playing = false;
    OpenEditor editor (rig.processor);
    // Focus is switched on here so that the last check can see mini mode switch it off.
    click (editor->modeButtons.focusButton);
    // Starts after the editor is open and in focus, so messages logged during that setup cannot
    // satisfy the checks below.
    LogCapture log;

    std::thread host (
        [&rig]
        {
            rig.set ({ { ParamID::threshold, -33 },
                       { ParamID::release, 400 },
                       { ParamID::bypass, 1 },
                       { ParamID::miniMode, 0 } });
        });
    // Once joined, all four values are written and only the message loop is left to carry them to
    // the window.
    host.join();

    // With no audio there is no fader trace, so the control points stand where the parameters put them.
    EXPECT_TRUE (pumpUntil (
        [&] { return log.contains ("Updated fader control points from parameters: threshold=-33, range="); }));
    EXPECT_TRUE (log.contains ("release=400"));
    EXPECT_TRUE (pumpUntil ([&] { return log.contains ("Gate Graph Parameters Updated - Threshold: -33.0dB"); }));
    EXPECT_TRUE (pumpUntil ([&] { return editor->modeButtons.bypassButton.getToggleState(); }));

    // Mini mode comes in a second thread, after the graph checks, because it ends focus mode and
    // hides what they look at.
    std::thread ([&rig] { rig.set (ParamID::miniMode, 1); }).join();
    EXPECT_TRUE (pumpUntil ([&] { return editor->getHeight() == 180; }));
    EXPECT_TRUE (editor->presetBar.miniButton.getToggleState());
    EXPECT_FALSE (editor->waveform->focusMode);
}

TEST (EditorControls, TheEditorWritesThroughTheParameterObjects)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    // Made after the editor, so what the editor does while opening is not counted as a change.
    const HostEar host (rig.processor);

    click (editor->modeButtons.reverseButton);
    // A synchronous notification runs the listeners before setValue returns, so no messages need
    // pumping before the checks.
    editor->knobRow.detectionSwitch.setValue (2.0, juce::sendNotificationSync);
    click (editor->presetBar.miniButton);
    GlobalSettings::getInstance().setAdvancedOnly (true);

    // Both halves matter to a host: the new value, and the start of a gesture, by which it knows
    // that a user is making the change. The advanced-only value has no click behind it here, yet
    // must arrive in the same way.
    for (const auto* id : { ParamID::reverse, ParamID::detect, ParamID::miniMode, ParamID::advancedOnly })
    {
        EXPECT_TRUE (host.changed().contains (id)) << id;
        EXPECT_TRUE (host.begun().contains (id)) << id;
    }

    EXPECT_EQ (rig.get (ParamID::reverse), 1.0f);
    EXPECT_EQ (rig.get (ParamID::detect), 2.0f);
    EXPECT_EQ (rig.processor.currentDetectionMode, DetectionMode::chunkPeak);
    EXPECT_EQ (rig.get (ParamID::miniMode), 1.0f);
    EXPECT_EQ (rig.get (ParamID::advancedOnly), 1.0f);

    // The project keeps them.
    Rig reopened;
    // A second Rig takes the state, so a value can match only if it travelled in the saved data.
    reopened.restoreState (rig.saveState());

    for (const auto* id : { ParamID::reverse, ParamID::detect, ParamID::miniMode, ParamID::advancedOnly })
        EXPECT_EQ (reopened.get (id), rig.get (id)) << id;
}

TEST (EditorControls, TheAGainModeRemembersAValueForLinearAndOneForTheDriveModes)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    auto& knob = editor->knobRow.getKnob (KnobRow::aGain);
    auto& mode = editor->knobRow.aGainMode.aGainModeButton;
    // The editor opens in basic mode with the knob row greyed out, so it is switched to advanced
    // first.
    click (editor->modeButtons.basicButton);

    knob.setValue (-7.0, juce::sendNotificationSync);
    juce::StringArray seen;

    // Zero marks a pass that leaves the knob alone, so it shows what the mode remembered. Pass one
    // enters S and sets 3, pass two finds the same 3 in O, and pass three returns to L and finds
    // -7.
    for (const auto driveValue : { 3.0, 0.0, 0.0 })
    {
        click (mode);

        if (driveValue > 0.0)
            knob.setValue (driveValue, juce::sendNotificationSync);

        pumpMessages (20);
        // Each entry holds the letter, the knob, the parameter and the processor's mode number, so
        // one string shows whether all four agree.
        seen.add (mode.getButtonText() + " " + juce::String (knob.getValue(), 1) + " "
                  + juce::String (rig.get (ParamID::actGain), 1) + " " + juce::String (rig.processor.saturationMode));
    }

    EXPECT_EQ (seen.joinIntoString (", "), "S 3.0 3.0 1, O 3.0 3.0 2, L -7.0 -7.0 0");

    // A change of language keeps both the letter and the value.
    click (mode);
    GlobalSettings::getInstance().setLanguageIndex (Language::japanese);
    pumpMessages (20);
    EXPECT_EQ (mode.getButtonText(), "S");
    EXPECT_NEAR (rig.get (ParamID::actGain), 3.0f, 1.0e-4f);
    EXPECT_EQ (editor->knobRow.getCaption (KnobRow::aGain).getText(), juce::String::fromUTF8 ("サチュレーション"));
}

TEST (EditorControls, BasicGreysOutTheKnobRowUntilAdvanced)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    auto& basic = editor->modeButtons.basicButton;
    auto& knob = editor->knobRow.getKnob (KnobRow::range);

    EXPECT_FALSE (knob.isEnabled());
    EXPECT_FLOAT_EQ (knob.getAlpha(), 0.4f);

    click (basic);
    EXPECT_TRUE (knob.isEnabled());
    // The caption names the mode the window is in, not the one a click would lead to.
    EXPECT_EQ (basic.getButtonText(), "ADVANCED");
    EXPECT_TRUE (rig.processor.faderIsAdvanced);

    click (basic);
    EXPECT_FALSE (knob.isEnabled());
    EXPECT_EQ (basic.getButtonText(), "BASIC");
}

/** The advanced-only switch of a side panel, the editor's or a window's. */
juce::Button& advancedOnlySwitchIn (const juce::Component& panel)
{
    // Found by component name, so renaming the button breaks the tests that use this. It throws
    // when there is none, as a reference cannot be empty, and the test then fails with this
    // message.
    for (auto* button : descendantsOf<juce::Button> (panel))
        if (button->getName() == "advancedOnlyButton")
            return *button;

    throw std::runtime_error ("No advanced-only switch");
}

TEST (EditorControls, TheAdvancedOnlySwitchShowsWhatTheNextWindowDoes)
{
    Rig rig;
    // Optional, so that the window can be closed and opened again on the same processor in the
    // middle of the test.
    std::optional<OpenEditor> editor;
    editor.emplace (rig.processor);
    auto& settings = GlobalSettings::getInstance();
    ASSERT_FALSE (settings.globalAdvancedOnly) << "a fresh settings file";

    // Looked up at each use, because every reopening replaces the editor and a stored reference to
    // its button would dangle.
    const auto basic = [&]() -> juce::Button& { return (*editor)->modeButtons.basicButton; };
    const auto shownSwitch = [&]() -> juce::Button&
    {
        auto& panel = (*editor)->sidePanel;

        // The utility button is a toggle: clicking it while the panel is open would hide the
        // switch instead of showing it.
        if (! panel.isVisible())
            click ((*editor)->modeButtons.utilityButton);

        return advancedOnlySwitchIn (panel);
    };

    // What the file holds when the next session reads it, and what the next window of this one does.
    const auto expectStoredAndShown = [&] (bool advancedOnly)
    {
        EXPECT_EQ (shownSwitch().getToggleState(), advancedOnly);
        // Long enough for the panel's periodic refresh to run, which must not flip the switch
        // back.
        pumpMessages (1200);
        EXPECT_EQ (shownSwitch().getToggleState(), advancedOnly) << "the panel's refresh leaves it";

        // Writes pending changes out first, so the separate GlobalSettings below reads the file
        // and not the values this instance holds in memory.
        ASSERT_TRUE (settings.propertiesFile->saveIfNeeded());
        EXPECT_EQ (GlobalSettings (settings.propertiesFile->getFile()).globalAdvancedOnly, advancedOnly);

        // Read before the window closes, since the next one starts from the stored setting. In the
        // first call the window is advanced and the setting off, so the new window opens basic and
        // the last click makes it advanced again.
        const auto isAdvanced = basic().getToggleState();
        editor.reset();
        editor.emplace (rig.processor);
        EXPECT_EQ (basic().getToggleState(), advancedOnly) << "the next window";
        EXPECT_EQ (rig.processor.faderIsAdvanced, advancedOnly);
        EXPECT_EQ (shownSwitch().getToggleState(), advancedOnly);

        if (isAdvanced != advancedOnly)
            click (basic()); // As the window was, for the next step
    };

    // BASIC switches this window alone: the stored setting, and so the switch, stay as they were.
    click (basic());
    EXPECT_EQ (basic().getButtonText(), "ADVANCED");
    EXPECT_TRUE (rig.processor.faderIsAdvanced);
    expectStoredAndShown (false);

    // Unlike BASIC, the switch changes the stored setting and the open window together. This
    // window was already advanced, so its caption stays the same.
    click (shownSwitch());
    EXPECT_TRUE (settings.globalAdvancedOnly);
    EXPECT_EQ (basic().getButtonText(), "ADVANCED");
    expectStoredAndShown (true);

    click (basic());
    EXPECT_EQ (basic().getButtonText(), "BASIC");
    EXPECT_FALSE (rig.processor.faderIsAdvanced);
    expectStoredAndShown (true);

    click (shownSwitch());
    EXPECT_FALSE (settings.globalAdvancedOnly);
    EXPECT_EQ (basic().getButtonText(), "BASIC");
    expectStoredAndShown (false);

    // A window of the mini layout shows the setting too, whatever BASIC shows, and follows a change of it.
    click (basic());
    (*editor)->applyMiniMode (true);
    click ((*editor)->modeButtons.utilityButton);
    auto* window = (*editor)->sidePanelWindows.getWindow (SidePanelComponent::utilitySection);
    ASSERT_NE (window, nullptr);
    auto& inWindow = advancedOnlySwitchIn (*window);
    EXPECT_FALSE (inWindow.getToggleState());

    click (inWindow);
    EXPECT_TRUE (settings.globalAdvancedOnly);
    // Read straight from the panel, because shownSwitch would click the utility button if the
    // panel is hidden. The switch must be right even in a panel that is not on show.
    EXPECT_TRUE (advancedOnlySwitchIn ((*editor)->sidePanel).getToggleState());
    EXPECT_TRUE (basic().getToggleState());
}

TEST (EditorControls, AClickOnTheBackgroundLeavesTheKeysWithTheEditor)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    // Keyboard focus can only be taken by a component that is on screen, so the editor gets a
    // desktop window of its own.
    editor->addToDesktop (0);
    editor->setVisible (true);
    editor->grabKeyboardFocus();

    // Below the knob row, which ends at 563 in the default 600 pixel height.
    const juce::Point<float> background (600.0f, 575.0f);
    editor->mouseDown (mouseEventAt (*editor, background, background));
    pumpMessages (20);

    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    // Focus may rest nowhere, on the editor or on a control that is on show. On a hidden control
    // it would swallow the shortcuts tested next.
    EXPECT_TRUE (focused == nullptr || focused == editor.get() || isDisplayed (*focused));
    EXPECT_FALSE (editor->presetBar.newPresetNameEditor.hasKeyboardFocus (false));

    LogCapture log;
    EXPECT_TRUE (editor->keyPressed (
        juce::KeyPress ('Z', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (log.contains ("Redo requested"));
    // A key that is no shortcut must be reported as unused, so that it can travel on to whoever
    // else wants it.
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress ('Q', {}, 'q')));
}

TEST (EditorControls, TwoCaptionsExplainTheirKnobsUntilTheLanguageChanges)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    auto& knobs = editor->knobRow;
    const auto hintOf = [&] (KnobRow::Id id) { return HintSystem::getInstance().getHint (&knobs.getCaption (id)); };

    const struct
    {
        // Empty for the first step, which checks the hints as the editor opened with them.
        std::optional<LanguageIndex> changeTo;
        LanguageIndex language;
        HintSlot hold, aGain;
    } steps[] { { {}, Language::english, HintSlot::hold, HintSlot::aGainKnob },
                { Language::korean, Language::korean, HintSlot::holdCaption, HintSlot::aGain },
                { Language::english, Language::english, HintSlot::holdCaption, HintSlot::aGain } };

    // The steps depend on their order. The editor opens with the knobs' hints on both captions,
    // the change to Korean gives the captions hints of their own, and the return to English keeps
    // those instead of restoring the first ones.
    for (const auto& [changeTo, language, hold, aGain] : steps)
    {
        SCOPED_TRACE (language);

        if (changeTo.has_value())
            GlobalSettings::getInstance().setLanguageIndex (*changeTo);

        const auto texts = getLocalizedHints (language);
        EXPECT_EQ (hintOf (KnobRow::hold), texts[hold]);
        EXPECT_EQ (hintOf (KnobRow::aGain), texts[aGain]);
    }

    const auto english = getLocalizedHints (Language::english);
    // If the two texts were equal, the steps above could not tell which slot a hint came from.
    EXPECT_NE (english[HintSlot::hold], english[HintSlot::holdCaption]);
    EXPECT_NE (english[HintSlot::aGainKnob], english[HintSlot::aGain]);
}

TEST (EditorControls, ThePresetBarIsBuiltOnceWhateverTheOrder)
{
    // What an editor holds when its preset bar is built only by its own one-shot call.
    Rig usual;
    OpenEditor usualEditor (usual.processor);
    pumpMessages (50);
    const auto usualChildren = usualEditor->getNumChildComponents();
    usualEditor.close();

    Rig rig;
    // With false the editor is handed over before its deferred initialisation has finished, which
    // leaves room to build the preset bar early.
    OpenEditor editor (rig.processor, false);
    editor->buildPresetBar();
    const auto children = editor->getNumChildComponents();
    const auto* actions = editor->presetActions.get();
    ASSERT_NE (actions, nullptr);
    // A second call must add no child and keep the same actions object.
    editor->buildPresetBar();
    EXPECT_EQ (editor->getNumChildComponents(), children);

    ASSERT_TRUE (pumpUntil ([&] { return editor->isInitialised; }));
    pumpMessages (50);
    editor->buildPresetBar(); // Once more, after the deferred initialisation

    // Building early must end with as many children as the usual order, neither doubled nor left
    // out.
    EXPECT_EQ (editor->getNumChildComponents(), usualChildren);
    EXPECT_EQ (editor->presetActions.get(), actions) << "the preset actions were made again";

    for (auto* component : std::initializer_list<juce::Component*> {
             &editor->presetBar.miniButton, &editor->presetBar.presetComboBox, &editor->presetBar.defaultPresetButton,
             &editor->toolBar.infoButton, &editor->toolBar.hintButton, &editor->toolBar.ambienceButton })
        EXPECT_TRUE (isDisplayed (*component)) << component->getName();

    click (editor->presetBar.miniButton);
    EXPECT_TRUE (editor->modes.isMiniMode);
}

} // namespace
} // namespace fendracor
