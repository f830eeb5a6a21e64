#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/Rig.h"
#include "Settings/GlobalSettings.h"
#include "Settings/LocalizedLabels.h"
#include "Support/ParameterIDs.h"

#include <thread>

namespace fendracor
{
namespace
{

/** An instance set up well away from every default, with a key on the sidechain. */
void configure (Rig& rig)
{
    rig.set ({ { ParamID::threshold, -30 },
               { ParamID::range, -40 },
               { ParamID::attack, 3 },
               { ParamID::release, 200 },
               { ParamID::detect, 4 },
               { ParamID::reverse, 1 },
               { ParamID::actGain, 6 },
               { ParamID::saturation, 4 },
               { ParamID::knee, -6 },
               { ParamID::hysteresis, -3 },
               { ParamID::sidechainSource, 1 },
               { ParamID::vertexDensity, 0 },
               { ParamID::faderOpacity, 4 } });
    rig.processor.saturationMode = SaturationMode::overdrive;
    rig.processor.setAmbienceMode (AmbienceMode::mediumRoom);
    rig.processor.ambienceWetLevel = 0.4f;
}

/** The parameters' values and the fields that shape the sound. */
juce::StringArray soundSettingsOf (const Rig& rig)
{
    juce::StringArray settings;

    for (const auto* parameter : rig.processor.getParameters())
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
            settings.add (ranged->getParameterID() + "=" + juce::String (ranged->getValue()));

    const auto& p = rig.processor;
    settings.add ("saturationMode=" + juce::String (p.saturationMode));
    settings.add ("ambienceMode=" + juce::String (p.ambienceMode));
    settings.add ("ambienceWetLevel=" + juce::String (p.ambienceWetLevel));
    settings.add ("reverseMode=" + juce::String ((int) p.reverseMode));
    settings.add ("sidechainSourceIndex=" + juce::String (p.sidechainSourceIndex));
    return settings;
}

Signal drums()
{
    Signal signal;

    for (int hit = 0; hit < 8; ++hit)
        signal = signal + tone (180.0, 0.8f, 2400) + steady (0.004f, 9600);

    return signal;
}

TEST (EditorLife, OpeningAndClosingLeavesTheSoundAsItWas)
{
    Rig withEditor (48000.0, true), withoutEditor (48000.0, true);
    configure (withEditor);
    configure (withoutEditor);
    const auto before = soundSettingsOf (withEditor);

    {
        OpenEditor editor (withEditor.processor);
        withEditor.play (drums(), drums());
        withoutEditor.play (drums(), drums());
        pumpMessages (200);

        // It shows what is in force.
        EXPECT_EQ (editor->knobRow.detectionSwitch.getValue(), 4.0);
        EXPECT_TRUE (editor->modeButtons.reverseButton.getToggleState());
        EXPECT_EQ (editor->knobRow.aGainMode.aGainModeButton.getButtonText(), "O");
        EXPECT_NEAR (editor->knobRow.getKnob (KnobRow::ambience).getValue(), 4.0, 1.0e-6);
        EXPECT_NEAR (editor->knobRow.getKnob (KnobRow::knee).getValue(), -6.0, 1.0e-6);
        EXPECT_EQ (editor->toolBar.ambienceButton.getButtonText(), "AMBIENCE M");
    }

    EXPECT_EQ (soundSettingsOf (withEditor), before);
    EXPECT_EQ (withEditor.play (drums(), drums()), withoutEditor.play (drums(), drums()));
}

TEST (EditorLife, ClosingBeforeTheFirstTickOrWithWindowsOpenIsSafe)
{
    Rig rig;

    {
        OpenEditor early (rig.processor, false);
        EXPECT_FALSE (early->isInitialised);
    }

    pumpMessages (100);
    OpenEditor editor (rig.processor);

    // Through the parameter, since the editor's timer would otherwise return the layout to it between the clicks.
    editor->toggleMiniMode();
    click (editor->modeButtons.analyzerButton);
    click (editor->modeButtons.utilityButton);
    click (editor->toolBar.languageButton);
    editor->showMessageDialogAsync ("Notice", "Text", {});
    pumpMessages (50);

    ASSERT_NE (editor->sidePanelWindows.getWindow (SidePanelComponent::utilitySection), nullptr);
    EXPECT_NE (rig.processor.windowAnalyser.get(), nullptr);
    EXPECT_TRUE (editor->toolBar.languageDropdown.isOpen);

    editor.close();
    EXPECT_EQ (rig.processor.windowAnalyser.get(), nullptr);
    EXPECT_EQ (rig.processor.mainAnalyser.get(), nullptr);
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

namespace
{

/** The host's side of a plug-in window: the editor is its child, and it would take the keys if they were handed on. */
struct HostWindow : juce::Component
{
    HostWindow()
    {
        setSize (1000, 600);
        setWantsKeyboardFocus (true);
        addToDesktop (0);
        setVisible (true);
    }

    void focusGained (FocusChangeType) override { ++focusTaken; }

    /** A press and a release, as the system delivers them to the window. */
    void clickOn (juce::Component& component)
    {
        const auto at = getLocalPoint (&component, component.getLocalBounds().getCentre()).toFloat();

        for (const auto buttons : { juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), juce::ModifierKeys() })
            getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons, 0.0f, 0.0f,
                                         juce::Time::currentTimeMillis());
    }

    int focusTaken = 0;
};

} // namespace

// A closing host may already have destroyed the windows around the editor. Handing the keys on at that moment makes
// the window system look for the focus among them, and a host may exit on the error.
TEST (EditorLife, ClosingAfterAClickHandsTheKeysToNoWindow)
{
    Rig rig;
    HostWindow host;
    OpenEditor editor (rig.processor);
    host.addAndMakeVisible (*editor);

    // Other programs on the display may take the system's focus at any time, so the click is repeated until it has
    // left the keys in the editor, since the button takes none. Nothing can take them between that and the close.
    auto& button = editor->modeButtons.bypassButton;
    ASSERT_TRUE (pumpUntil (
        [&]
        {
            if (! host.getPeer()->isFocused())
                host.getPeer()->grabFocus();

            host.clickOn (button);
            return editor->hasKeyboardFocus (true);
        }))
        << "a click leaves the keys in the editor";

    const auto focusTakenBefore = host.focusTaken;
    editor.close();

    EXPECT_EQ (host.focusTaken, focusTakenBefore);
    EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), nullptr);
}

TEST (EditorLife, ClosingWhileTheAudioThreadRunsDetachesTheDisplays)
{
    Rig rig;
    std::atomic<bool> running { true };
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;

            while (running)
            {
                for (int channel = 0; channel < 2; ++channel)
                    juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, 256);

                rig.processor.processBlock (buffer, midi);
            }
        });

    for (int round = 0; round < 5; ++round)
    {
        OpenEditor editor (rig.processor);
        click (editor->modeButtons.analyzerButton);
        pumpMessages (30);
    }

    running = false;
    audio.join();
    EXPECT_EQ (rig.processor.waveformView.lockForBlock(), nullptr);
    EXPECT_EQ (rig.processor.mainAnalyser.get(), nullptr);
}

TEST (EditorLife, TheEditorThatStaysOpenKeepsFollowingTheSettings)
{
    Rig first, second;
    auto& settings = GlobalSettings::getInstance();
    OpenEditor closing (first.processor), staying (second.processor);
    closing.close();

    settings.setLanguageIndex (Language::french);
    settings.setAdvancedOnly (true);
    settings.setTheme (4);

    EXPECT_EQ (staying->toolBar.languageButton.getButtonText(), "FR");
    EXPECT_EQ (staying->modeButtons.analyzerButton.getButtonText(),
               getLocalizedLabels (Language::french)[LabelSlot::analyzer]);
    EXPECT_TRUE (staying->modeButtons.basicButton.getToggleState());
    EXPECT_TRUE (staying->knobRow.getKnob (KnobRow::threshold).isEnabled());
    EXPECT_EQ (second.processor.currentTheme, 4);
    EXPECT_TRUE (HintSystem::getInstance().getHint (&staying->modeButtons.bypassButton).isNotEmpty());
}

TEST (EditorLife, AClosedEditorLeavesNoHintOfItsOwn)
{
    Rig first, second;
    OpenEditor closing (first.processor), staying (second.processor);
    auto& hints = HintSystem::getInstance();
    auto* closingButton = &closing->modeButtons.bypassButton;
    ASSERT_TRUE (hints.getHint (closingButton).isNotEmpty());

    // The waveform is shared, and may outlive its editor: the hint system would drop the hint of a control that
    // has gone by itself, but only the editor can take back this one.
    const auto sharedWaveform = closing->waveform;
    ASSERT_TRUE (hints.getHint (sharedWaveform.get()).isNotEmpty());

    closing.close();

    EXPECT_TRUE (hints.getHint (&staying->knobRow.getKnob (KnobRow::threshold)).isNotEmpty());
    EXPECT_TRUE (hints.getHint (sharedWaveform.get()).isEmpty());
}

} // namespace
} // namespace fendracor
