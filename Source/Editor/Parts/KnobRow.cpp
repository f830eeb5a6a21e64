/*
 * Builds and runs the row of rotary knobs with the detection switch in front, tying each to its
 * parameter or to a field of the processor. The table specs describes the knobs, and setUp,
 * attachParameters, the language and the hints all walk it by the index that also selects the
 * entry in knobs and attachments. Edits leave through onEdit, the gesture handlers and
 * onGateShapeChanged; changes made elsewhere come in through the attachments and followProcessor.
 * The detection switch and AMBIENCE have no attachment, so their values are carried both ways by
 * hand. updateMeterRings feeds the level rings around the knobs.
 */
#include "Editor/Parts/KnobRow.h"

#include "Processor/PluginProcessor.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

/** What a knob changes besides its parameter. */
enum class Reach
{
    gateShape, ///< The graph, the fader trace and the waveform
    graph,     ///< The graph alone
    level      ///< Nothing else
};

// One row of the table below. The table is indexed by KnobRow::Id, so its rows have to stand in
// the order of that enum.
struct KnobSpec
{
    const char* name;
    double min, max, step;
    const char* suffix;
    const char* parameter; ///< Null for the AMBIENCE knob
    // The value that Alt+click goes back to, whatever the parameter's own default is.
    double altClickValue;
    MeterStyle meterStyle;
    LabelSlot captionSlot;
    // The same for most knobs; HOLD and A-GAIN have a separate text for the caption.
    HintSlot hint, captionHint;
    Reach reach;
};

// Attached knobs take the range of their parameter; the set-up range matters only until then.
constexpr std::array<KnobSpec, KnobRow::numKnobs> specs { {
    { "KNEE", 0, 20, 0.1, " dB", ParamID::knee, 0, MeterStyle::none, LabelSlot::knee, HintSlot::knee, HintSlot::knee,
      Reach::graph },
    { "THRESH", -60, 0, 0.1, " dB", ParamID::threshold, -12, MeterStyle::threshold, LabelSlot::threshold,
      HintSlot::threshold, HintSlot::threshold, Reach::gateShape },
    { "RANGE", -75, 0, 0.1, " dB", ParamID::range, 0, MeterStyle::none, LabelSlot::range, HintSlot::range,
      HintSlot::range, Reach::gateShape },
    { "ATTACK", 0.1, 50, 0.1, " ms", ParamID::attack, 1, MeterStyle::none, LabelSlot::attack, HintSlot::attack,
      HintSlot::attack, Reach::gateShape },
    { "ACCENT", 0, 12, 0.1, " dB", ParamID::accent, 0, MeterStyle::none, LabelSlot::accent, HintSlot::accent,
      HintSlot::accent, Reach::graph },
    { "HYST", 0, 10, 0.1, " dB", ParamID::hysteresis, 0, MeterStyle::hysteresis, LabelSlot::hysteresis,
      HintSlot::hysteresis, HintSlot::hysteresis, Reach::graph },
    { "HOLD", 0, 500, 1, " ms", ParamID::hold, 50, MeterStyle::none, LabelSlot::hold, HintSlot::hold,
      HintSlot::holdCaption, Reach::gateShape },
    { "RELEASE", 1, 1000, 1, " ms", ParamID::release, 50, MeterStyle::none, LabelSlot::release, HintSlot::release,
      HintSlot::release, Reach::gateShape },
    { "S-CURVE", -12, 12, 0.01, "", ParamID::curve, 0, MeterStyle::gain, LabelSlot::sCurve, HintSlot::sCurve,
      HintSlot::sCurve, Reach::gateShape },
    { "A-GAIN", -20, 20, 0.1, " dB", ParamID::actGain, 0, MeterStyle::gain, LabelSlot::aGain, HintSlot::aGainKnob,
      HintSlot::aGain, Reach::graph },
    { "AMBIENCE", 0, 10, 0.1, " %", nullptr, 0, MeterStyle::none, LabelSlot::ambience, HintSlot::ambience,
      HintSlot::ambience, Reach::level },
    { "INPUT", -24, 24, 0.1, " dB", ParamID::inputGain, 0, MeterStyle::gain, LabelSlot::inputGain, HintSlot::inputGain,
      HintSlot::inputGain, Reach::level },
    { "OUTPUT", -24, 24, 0.1, " dB", ParamID::outputGain, 0, MeterStyle::output, LabelSlot::outputGain,
      HintSlot::outputGain, HintSlot::outputGain, Reach::level },
} };

// All sizes are in pixels. layOut also uses the knob size as the width of the caption.
constexpr int knobSize = 60, captionHeight = 18, miniCaptionHeight = 20;

// A caption may take the whole width of its knob: a long one, as some translations are, then needs no smaller font.
const juce::BorderSize<int> captionBorder { 1, 0, 1, 0 };
constexpr auto ambienceScale = 10.0f; ///< The knob shows the wet level 0..1 as 0..10

const juce::Colour captionColour { 0xffb8860b };

int stepOfDetect (const PluginProcessor& processor)
{
    // The cast drops the fraction and the limits are those of the switch: 3.7 gives step 3, and 0
    // gives step 1.
    return juce::jlimit (1, 5, (int) getParameterValue (processor.parameters, ParamID::detect, 1.0f));
}

/** The ring of a level meter: -80 dB at the start of the arc, 0 dB at its end. */
float ringOfLevel (float gain)
{
    // A gain of 0.1 is -20 dB and gives (-20 + 80) / 80 = 0.75; a gain of 2, about +6 dB, is held
    // at 0 dB and gives a full ring.
    const auto db = juce::jlimit (-80.0f, 0.0f, juce::Decibels::gainToDecibels (gain + 1.0e-8f));
    return juce::jlimit (0.0f, 1.0f, (db + 80.0f) / 80.0f);
}

float dbGain (float db)
{
    // From -100 dB down the gain is exactly 0; +6 dB gives about 2.
    return db > -100.0f ? juce::Decibels::decibelsToGain (db) : 0.0f;
}

} // namespace

KnobRow::KnobRow (PluginProcessor& processorToControl)
    : aGainMode (processorToControl, knobs[aGain].knob, knobs[aGain].caption), processor (processorToControl)
{
}

KnobRow::~KnobRow()
{
    detachParameters();
    // JUCE wants no component to use a look-and-feel any more when that is deleted, so the labels
    // let go of captionLook first.
    detectionCaptionLabel.setLookAndFeel (nullptr);

    for (auto& [knob, caption, ring] : knobs)
        caption.setLookAndFeel (nullptr);
}

// Works in a fixed order: the handlers are silenced, an open gesture is ended, then the
// attachments go. It may run more than once, as the destructor calls it again: draggedKnob is
// emptied on the first run, so no gesture is ended twice. AMBIENCE never has an attachment, so its
// null parameter name is not looked up.
void KnobRow::detachParameters()
{
    // A knob that goes in the middle of a drag tells its handlers that the drag has ended, when what they reach may
    // have gone already, and its attachment, gone too, does not tell the host at all.
    const auto forget = [] (KnobWithMeter& knob)
    { knob.onTouch = knob.onDragStart = knob.onDragEnd = knob.onValueChange = nullptr; };

    forget (detectionSwitch);

    for (auto& [knob, caption, ring] : knobs)
        forget (knob);

    // The host would wait for the end of the gesture for ever.
    if (const auto dragged = std::exchange (draggedKnob, std::nullopt); dragged && attachments[(size_t) *dragged])
        if (auto* parameter = processor.parameters.getParameter (specs[(size_t) *dragged].parameter))
            parameter->endChangeGesture();

    // Last, because the step above takes the attachment as the sign that the dragged knob has a
    // gesture open with the host.
    for (auto& attachment : attachments)
        attachment.reset();
}

void KnobRow::setUpKnob (Id id, juce::Component& editor)
{
    const auto& spec = specs[(size_t) id];
    auto& [knob, caption, ring] = knobs[(size_t) id];

    // The knobs are children of the editor itself, so the bounds that layOut gives them are in the
    // editor's coordinates.
    editor.addAndMakeVisible (knob);
    knob.setName (spec.name);
    knob.setRange (spec.min, spec.max, spec.step);
    knob.setTextValueSuffix (spec.suffix);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.meterStyle = spec.meterStyle;

    // A plain double-click opens the knob's value field, so the reset is on Alt.
    knob.setDoubleClickReturnValue (true, spec.altClickValue, juce::ModifierKeys::altModifier);

    // The edit is told at the press or the wheel turn, before the knob takes the value that it starts from.
    knob.onTouch = [this] { juce::NullCheckedInvocation::invoke (onEdit); };
    knob.onDragStart = [this, id]
    {
        // Tells the value handler of attachParameters that this edit is already reported, and
        // detachParameters whose gesture is still open.
        draggedKnob = id;
        juce::NullCheckedInvocation::invoke (onEdit);
        juce::NullCheckedInvocation::invoke (onGestureStart);
    };
    knob.onDragEnd = [this]
    {
        // Emptied before the handler runs, so whatever onGestureEnd sets off finds no knob being
        // dragged.
        draggedKnob.reset();
        juce::NullCheckedInvocation::invoke (onGestureEnd);
    };

    editor.addAndMakeVisible (caption);
    caption.setLookAndFeel (&captionLook);
    caption.setJustificationType (juce::Justification::centredTop);
    caption.setBorderSize (captionBorder);
    caption.setFont (juce::FontOptions (13.0f));
}

void KnobRow::setUp (juce::Component& editor, juce::LookAndFeel& buttonLook)
{
    editor.addAndMakeVisible (detectionSwitch);
    detectionSwitch.setRange (1.0, 5.0, 1.0);
    detectionSwitch.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    detectionSwitch.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    detectionSwitch.setRotaryParameters (juce::MathConstants<float>::halfPi, juce::MathConstants<float>::pi, true);
    detectionSwitch.meterStyle = MeterStyle::detection;
    // Set without a notification and before onValueChange exists, so showing the stored step does
    // not write it back to the processor.
    detectionSwitch.setValue (stepOfDetect (processor), juce::dontSendNotification);
    detectionSwitch.onValueChange = [this] { onDetectionSwitchChanged(); };
    // Alt+click goes back to the first step, as the other knobs go back to their defaults.
    detectionSwitch.setDoubleClickReturnValue (true, 1.0, juce::ModifierKeys::altModifier);
    detectionSwitch.onTouch = [this] { juce::NullCheckedInvocation::invoke (onEdit); };
    detectionSwitch.onDragStart = [this]
    {
        juce::NullCheckedInvocation::invoke (onEdit);
        juce::NullCheckedInvocation::invoke (onGestureStart);
    };
    detectionSwitch.onDragEnd = [this] { juce::NullCheckedInvocation::invoke (onGestureEnd); };

    editor.addAndMakeVisible (detectionCaptionLabel);
    detectionCaptionLabel.setLookAndFeel (&captionLook);
    detectionCaptionLabel.setFont (juce::FontOptions (13.0f));
    detectionCaptionLabel.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));
    detectionCaptionLabel.setJustificationType (juce::Justification::centredTop);
    detectionCaptionLabel.setBorderSize (captionBorder);
    detectionCaptionLabel.setInterceptsMouseClicks (false, false);

    for (int id = 0; id < numKnobs; ++id)
        setUpKnob ((Id) id, editor);

    aGainMode.setUp (editor, buttonLook);
    aGainMode.onEdit = [this] { juce::NullCheckedInvocation::invoke (onEdit); };
    // Has to come before attachParameters, which asks for the shown mode and restores its scale
    // after attaching.
    aGainMode.showMode (processor.saturationMode);

    auto& ambienceKnob = getKnob (ambience);
    // No attachment fills this knob, so it gets its first value here: a wet level of 0.35 shows as
    // 3.5.
    ambienceKnob.setValue (processor.ambienceWetLevel * ambienceScale, juce::dontSendNotification);
    ambienceKnob.onValueChange = [this] { onAmbienceChanged(); };

    attachParameters();
    syncDetectionSwitch();
}

void KnobRow::attachParameters()
{
    for (int id = 0; id < numKnobs; ++id)
    {
        const auto& spec = specs[(size_t) id];

        // The null test comes first, since AMBIENCE has no name to look up. A knob whose parameter
        // the processor does not have stays unattached and keeps its set-up range.
        if (spec.parameter == nullptr || processor.parameters.getParameter (spec.parameter) == nullptr)
            continue;

        auto& knob = getKnob ((Id) id);

        // The A-GAIN knob keeps the scale of its mode: a drive mode shows 0..10.
        const auto mode = aGainMode.getShownMode();
        attachments[(size_t) id] = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
            processor.parameters, spec.parameter, knob);
        if (id == aGain)
            aGainMode.showMode (mode);

        // The slider attachment makes the parameter's default the return value, so the table's
        // value has to be set once more.
        knob.setDoubleClickReturnValue (true, spec.altClickValue, juce::ModifierKeys::altModifier);
        // Set after the attachment is made, because JUCE's attachment moves the knob to the
        // parameter's value at once, and that first move is no edit.
        knob.onValueChange = [this, reach = spec.reach, isRelease = id == release, &knob]
        {
            // Knobs of the reaches gateShape and graph both report here; only those of reach level
            // stay out.
            if (reach != Reach::level)
                juce::NullCheckedInvocation::invoke (onGateShapeChanged);

            // A drag has reported its edit at the start. A change without one, such as a value
            // typed into the field, is reported here, and so is a move of the parameter from
            // outside, which arrives through the attachment.
            if (! draggedKnob.has_value())
                juce::NullCheckedInvocation::invoke (onEdit);

            if (isRelease)
                juce::Logger::writeToLog ("Release mode: rel1Knob value changed to " + juce::String (knob.getValue())
                                          + "ms, fader trace updated");
        };
    }
}

// The way from the switch to the processor, in place of an attachment. The processor's detection
// mode and the parameter are both up to date before onGateShapeChanged runs, so its handler can
// read either.
void KnobRow::onDetectionSwitchChanged()
{
    const auto step = (int) detectionSwitch.getValue();
    processor.currentDetectionMode = DetectionMode::forStep (step);
    setParameterIfChanged (processor.parameters, ParamID::detect, (float) step);
    juce::Logger::writeToLog ("Detection switch changed: step=" + juce::String (step)
                              + ", detect parameter=" + juce::String (step));
    juce::NullCheckedInvocation::invoke (onGateShapeChanged);
}

// The way back, from the parameter to the switch. It notifies nobody, otherwise
// onDetectionSwitchChanged would write the same step to the processor again.
void KnobRow::syncDetectionSwitch()
{
    const auto step = stepOfDetect (processor);

    // Also keeps the log quiet while nothing has changed, however often followProcessor runs.
    if ((int) detectionSwitch.getValue() == step)
        return;

    detectionSwitch.setValue (step, juce::dontSendNotification);
    juce::Logger::writeToLog ("DetectionSwitch UI synced: detect parameter=" + juce::String (step)
                              + ", step=" + juce::String (step));
}

void KnobRow::onAmbienceChanged()
{
    // Told before the wet level changes, so a handler that stores the state still finds the old
    // one.
    juce::NullCheckedInvocation::invoke (onEdit);
    processor.ambienceWetLevel = (float) getKnob (ambience).getValue() / ambienceScale;
}

// Brings the controls without an attachment into line with the processor. One that is held with
// the mouse is left alone, or it would be pulled out of the user's hand.
void KnobRow::followProcessor()
{
    if (! detectionSwitch.isMouseButtonDown())
        syncDetectionSwitch();

    if (const int mode = processor.saturationMode; mode != aGainMode.getShownMode())
        aGainMode.showMode (mode);

    auto& ambienceKnob = getKnob (ambience);
    const auto wetLevel = processor.ambienceWetLevel * ambienceScale;

    // The knob holds a double and the level is a float times ten, so rounding alone can make them
    // differ slightly; only more than 0.001 counts as a change.
    if (! ambienceKnob.isMouseButtonDown() && std::abs (ambienceKnob.getValue() - wetLevel) > 0.001)
        ambienceKnob.setValue (wetLevel, juce::dontSendNotification);
}

// Disabled controls take no input, and the alpha of 0.4 makes that visible. The parameters and the
// rings are not touched.
void KnobRow::setAdvancedControlsEnabled (bool on)
{
    const auto apply = [on] (juce::Component& component)
    {
        component.setEnabled (on);

        if (const auto alpha = on ? 1.0f : 0.4f; ! juce::exactlyEqual (component.getAlpha(), alpha))
            component.setAlpha (alpha);
    };

    for (auto& [knob, caption, ring] : knobs)
    {
        apply (knob);
        apply (caption);
    }

    // These three are not entries of knobs, so the loop does not reach them.
    apply (detectionSwitch);
    apply (detectionCaptionLabel);
    apply (aGainMode.aGainModeButton);
}

void KnobRow::layOut (int width, int top, bool mini)
{
    // Narrow windows give a negative spacing: the knobs overlap, but none leaves the window.
    const int spacing = (width - 880) / 13;
    // The spacing above shares out what is left beyond 880 pixels, which is fourteen places of 60
    // and 20 at each end, over the 13 gaps. A width of 1140 gives 260 / 13 = 20 pixels a gap, and
    // the last knob ends at 1120.
    const int height = mini ? miniCaptionHeight : captionHeight;
    // The knob starts 21 pixels below top in the full layout (3 + 18) and 25 below it in the mini
    // layout (3 + 20 + 2).
    const int knobTop = top + 3 + height + (mini ? 2 : 0);
    int x = 20;

    const auto place = [&] (juce::Component& control, juce::Component& caption)
    {
        if (control.isVisible())
        {
            const auto left = mini ? x : std::max (0, std::min (x, width - knobSize));
            caption.setBounds (left, top + 3, knobSize, height);
            control.setBounds (left, knobTop, knobSize, knobSize);
        }

        // Outside the test, so a hidden control keeps its place and the others do not move up.
        x += spacing + knobSize;
    };

    place (detectionSwitch, detectionCaptionLabel);

    for (auto& [knob, caption, ring] : knobs)
        place (knob, caption);

    auto& modeButton = aGainMode.aGainModeButton;
    // A-GAIN is ten places after the switch, so its knob starts at 20 + 10 * (spacing + 60) = 620
    // + 10 * spacing, and the button lies 46 pixels into it. In the full layout the knob spans 21
    // to 81 below top and the button 67 to 81, at its lower right corner. A knob added or moved
    // before A-GAIN changes these numbers.
    modeButton.setBounds (spacing * 10 + 666, top + (mini ? 69 : 67), 12, 14);
    modeButton.toFront (false);
    juce::Logger::writeToLog (juce::String (mini ? "A-Gain toggle button positioned (mini mode) at: "
                                                 : "A-Gain toggle button positioned at: ")
                              + juce::String (modeButton.getX()) + ", " + juce::String (modeButton.getY()));
}

// Raises the knobs above whatever was last put over them, such as the side panel, without taking
// the keyboard focus.
void KnobRow::bringKnobsToFront()
{
    for (auto& [knob, caption, ring] : knobs)
        if (knob.isVisible())
            knob.toFront (false);

    // It lies on the corner of its knob.
    aGainMode.aGainModeButton.toFront (false);
}

// Shows a ring value from 0 to 1 and repaints only for a visible change. The value is compared
// with the last one shown, not the last one received, so slow drifts add up: with a tolerance of
// 0.01, 0.500 to 0.508 is skipped, but a following 0.512 is drawn.
void KnobRow::setRing (Id id, float value, float tolerance)
{
    auto& [knob, caption, ring] = knobs[(size_t) id];

    // A fall to exactly zero gets past the tolerance, otherwise a ring at 0.008 would stay lit
    // after the signal has stopped.
    const auto fellToZero = juce::exactlyEqual (value, 0.0f) && ! juce::exactlyEqual (ring, 0.0f);

    // A value that is not finite is dropped and the ring keeps what it shows. Once stored, a NaN
    // would fail each later comparison and cause a repaint every time.
    if (! std::isfinite (value) || (std::abs (value - ring) <= tolerance && ! fellToZero))
        return;

    ring = value;
    guarded (silently(), [&] { knob.setMeterValue (value); });
    knob.repaint();
}

void KnobRow::updateMeterRings (bool hostIsPlaying)
{
    // Each level is read once, so the test for silence and the ring work on the same reading.
    const float input = processor.keyLevelMeter, output = processor.outputLevelMeter;
    const auto inputGainFactor = dbGain (getParameterValue (processor.parameters, ParamID::inputGain));

    // A level of 0.0001, which is -80 dB, or less leaves the ring empty, and so does a stopped
    // host. The test is on the level before the input gain, the ring on the level after it: 0.05
    // with +6 dB is about 0.1, and so about 0.75 of the ring.
    const auto inputRing = hostIsPlaying && input > 0.0001f ? ringOfLevel (inputGainFactor * input) : 0.0f;
    const auto outputRing = hostIsPlaying && output > 0.0001f ? ringOfLevel (output) : 0.0f;

    setRing (inputGain, inputRing, 0.01f);
    // THRESH shows the same level as INPUT, with the input gain applied.
    setRing (threshold, inputRing, 0.01f);
    setRing (outputGain, outputRing, 0.01f);
    setRing (hysteresis, juce::jlimit (0.0f, 1.0f, processor.hysteresisPosition.load()), 0.01f);

    // This scale runs from -60 to 0 dB: a gain of 0.1 is -20 dB and fills 40 / 60, about two
    // thirds. Negative readings are raised to 0 and the small offset is added before the
    // logarithm, which would otherwise give NaN or minus infinity. It does not depend on the host
    // playing.
    const auto aGainDb =
        std::max (-60.0f, 20.0f * std::log10 (std::max (processor.aGainLevelMeter.load(), 0.0f) + 1.0e-8f));
    setRing (aGain, juce::jlimit (0.0f, 1.0f, (aGainDb + 60.0f) / 60.0f), 0.001f);

    // The five steps become 0, 0.25, 0.5, 0.75 and 1.
    detectionSwitch.setMeterValue ((float) (detectionSwitch.getValue() - 1.0) * 0.25f);
}

void KnobRow::applyLanguage (LanguageIndex language)
{
    const auto labels = getLocalizedLabels (language);

    // The same index selects the knob and its row in the table.
    for (size_t id = 0; id < knobs.size(); ++id)
        knobs[id].caption.setText (labels[specs[id].captionSlot], juce::dontSendNotification);

    detectionCaptionLabel.setText (labels[LabelSlot::detect], juce::dontSendNotification);
    aGainMode.applyLanguage (language);
}

void KnobRow::registerHints (HintRegistry& hints, LanguageIndex language, HintRound round)
{
    const auto texts = getLocalizedHints (language);

    for (size_t id = 0; id < knobs.size(); ++id)
    {
        // The registry lists a component once however often it is added, so this can run for each
        // language change. For a component added twice in one run, as two captions are below, the
        // later text counts.
        hints.add (knobs[id].knob, texts[specs[id].hint]);
        hints.add (knobs[id].caption, texts[specs[id].captionHint]);
    }

    // Until the first language change, these two captions explain their knobs.
    if (round == HintRound::initialisation)
        for (const auto id : { hold, aGain })
            hints.add (getCaption (id), texts[specs[(size_t) id].hint]);

    hints.add (detectionSwitch, texts[HintSlot::detectionMode]);
    hints.add (detectionCaptionLabel, texts[HintSlot::detectionCaption]);
    hints.add (aGainMode.aGainModeButton, texts[HintSlot::aGainMode]);
}

void KnobRow::applyThemeColours()
{
    // setUpKnob gives the captions no colour, so they have JUCE's default until this runs.
    for (auto& [knob, caption, ring] : knobs)
        caption.setColour (juce::Label::textColourId, captionColour);

    // Takes the place of the colour that setUp gave this label, so it now matches the other
    // captions.
    detectionCaptionLabel.setColour (juce::Label::textColourId, captionColour);
}

} // namespace fendracor
