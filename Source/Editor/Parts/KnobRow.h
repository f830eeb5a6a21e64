#pragma once

#include "Displays/Controls/FittedLabelLookAndFeel.h"
#include "Displays/Controls/KnobWithMeter.h"
#include "Editor/Parts/AGainModeSwitch.h"
#include "Editor/Parts/HintRegistry.h"
#include "Settings/Language.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

class PluginProcessor;

/** The knobs along the bottom of the window: twelve attached to their parameters, the AMBIENCE knob, which sets the
    reverb's wet level, and the five-step detection switch, each with its caption, and the A-Gain mode button.
    The controls are children of the editor, which places the row. Message thread.
*/
class KnobRow
{
public:
    /** In the order of the row on screen. */
    enum Id
    {
        knee,
        threshold,
        range,
        attack,
        accent,
        hysteresis,
        hold,
        release,
        curve,
        aGain,
        ambience,
        inputGain,
        outputGain,
        numKnobs
    };

    explicit KnobRow (PluginProcessor& processorToControl);
    ~KnobRow();

    /** Sets the controls up in the editor, attached and showing the values in force. Once. */
    void setUp (juce::Component& editor, juce::LookAndFeel& buttonLook);

    /** As the window goes, before the processor may outlive the controls' attachments: a drag in progress ends for
        the host, and the controls call nothing more.
    */
    void detachParameters();

    KnobWithMeter& getKnob (Id id) { return knobs[(size_t) id].knob; }
    juce::Label& getCaption (Id id) { return knobs[(size_t) id].caption; }

    KnobWithMeter detectionSwitch { "DETECT" };
    juce::Label detectionCaptionLabel;
    AGainModeSwitch aGainMode;

    /** Greys the row out, or brings it back. */
    void setAdvancedControlsEnabled (bool on);

    /** Brings the shown knobs over whatever has been put in front of them, the A-Gain mode button still over its
        knob.
    */
    void bringKnobsToFront();

    /** Places the row: its captions at the top. */
    void layOut (int width, int top, bool mini);

    /** Each refresh tick: the switch, the mode and the AMBIENCE knob follow what the processor holds now. */
    void followProcessor();

    /** Each refresh tick: the levels on the rings. */
    void updateMeterRings (bool hostIsPlaying);

    /** Shows the value of "detect". Also called after a slot has been recalled. */
    void syncDetectionSwitch();

    void applyLanguage (LanguageIndex language);
    void registerHints (HintRegistry& hints, LanguageIndex language, HintRound round);
    void applyThemeColours();

    /** A knob of the gate's shape has moved, by any means. */
    std::function<void()> onGateShapeChanged;

    /** A value was changed; called before the change is final, for the undo history. */
    std::function<void()> onEdit;

    /** A drag or a wheel turn of any knob or the switch begins, and ends: all that it changes is one edit. */
    std::function<void()> onGestureStart, onGestureEnd;

private:
    struct Knob
    {
        KnobWithMeter knob;
        juce::Label caption;
        float ringValue = 0.0f; ///< The last level given to the ring
    };

    void setUpKnob (Id id, juce::Component& editor);
    void attachParameters();
    void onDetectionSwitchChanged();
    void onAmbienceChanged();
    void setRing (Id id, float value, float tolerance);

    PluginProcessor& processor;
    FittedLabelLookAndFeel captionLook; ///< A translated caption too long for its knob is drawn smaller
    std::array<Knob, numKnobs> knobs;
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, numKnobs> attachments;
    std::optional<Id> draggedKnob; ///< Its parameter's gesture is open

    JUCE_DECLARE_NON_COPYABLE (KnobRow)
};

} // namespace fendracor
