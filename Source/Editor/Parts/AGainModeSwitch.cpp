/*
 * Steps the A-Gain stage through its modes and keeps the button, the caption, the knob and actGain
 * in agreement. A click saves the knob's value for the mode being left, sets the processor's mode,
 * rescales the knob through showMode() and then puts the value remembered for the new mode on the
 * knob and the parameter. showMode() can also be called by itself, and then reads actGain without
 * writing it.
 */
#include "Editor/Parts/AGainModeSwitch.h"

#include "Editor/Parts/ButtonColours.h"
#include "Processor/PluginProcessor.h"
#include "Settings/LocalizedCaptions.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

struct ModeTexts
{
    const char* letter;
    const char* modeName;
    CaptionSlot caption;
};

// Indexed by the mode's number, so the order of the rows is also the order in which clicks step
// through the modes.
const std::array<ModeTexts, 3> modeTexts { {
    { "L", "LINEAR", CaptionSlot::aGainLinear },
    { "S", "SATURATION", CaptionSlot::aGainSaturation },
    { "O", "OVERDRIVE", CaptionSlot::aGainOverdrive },
} };

// A number outside the table gets the texts of linear, so any int may be passed.
const ModeTexts& textsOf (int mode)
{
    return modeTexts[(size_t) (mode >= 0 && mode < (int) modeTexts.size() ? mode : SaturationMode::linear)];
}

bool isDriveMode (int mode)
{
    return mode == SaturationMode::saturation || mode == SaturationMode::overdrive;
}

} // namespace

AGainModeSwitch::AGainModeSwitch (PluginProcessor& processorToControl, KnobWithMeter& knobToRange,
                                  juce::Label& knobCaption)
    : processor (processorToControl), knob (knobToRange), caption (knobCaption)
{
}

AGainModeSwitch::~AGainModeSwitch()
{
    // The look belongs to the caller of setUp(), so the button lets go of it here.
    aGainModeButton.setLookAndFeel (nullptr);
}

void AGainModeSwitch::setUp (juce::Component& editor, juce::LookAndFeel& look)
{
    editor.addAndMakeVisible (aGainModeButton);
    aGainModeButton.setLookAndFeel (&look);
    setButtonColours (aGainModeButton, 0xff2a2a2a, 0xff4a90e2, 0xffffffff, 0xff000000);
    aGainModeButton.setClickingTogglesState (false);
    aGainModeButton.onClick = [this] { cycleAGainMode(); };
    juce::Logger::writeToLog ("A-Gain toggle button initialized");
}

void AGainModeSwitch::cycleAGainMode()
{
    // Comes before anything is saved or changed, so that the handler still finds the old mode and
    // value.
    juce::NullCheckedInvocation::invoke (onEdit);

    const auto oldMode = shownMode;
    // Wraps round after the last row: 0, 1, 2, then 0 again.
    const auto newMode = (oldMode + 1) % (int) modeTexts.size();
    // Read before showMode(), whose new range may clamp the knob: -12 dB in linear would become 0
    // on the scale from 0 to 10 %.
    const auto value = (float) knob.getValue();
    juce::Logger::writeToLog ("A-Gain Toggle Button clicked, current text: " + aGainModeButton.getButtonText());

    (isDriveMode (oldMode) ? savedDriveAGain : savedLinearAGain) = value;
    juce::Logger::writeToLog (juce::String ("Switching to ") + textsOf (newMode).modeName + " mode, saved "
                              + textsOf (oldMode).modeName + " value: " + juce::String (value));

    processor.saturationMode = newMode;
    juce::Logger::writeToLog ("A-Gain mode set to: " + juce::String (newMode));
    showMode (newMode);

    // Set on the parameter as well, since a knob that already shows the value would send nothing.
    const auto restored = isDriveMode (newMode) ? savedDriveAGain : savedLinearAGain;
    // Follows showMode(), which sets the range this value belongs to and leaves the knob on the
    // old actGain. With -12 saved for linear and 3 remembered for the drive modes, the knob goes
    // from -12 to 0 and then to 3. Between the two drive modes, the value just saved comes
    // straight back.
    knob.setValue (restored, juce::dontSendNotification);
    setParameterIfChanged (processor.parameters, ParamID::actGain, restored);
    juce::Logger::writeToLog (
        (isDriveMode (newMode) ? "Restored SATURATION/OVERDRIVE value: " : "Restored LINEAR value: ")
        + juce::String (restored));
    juce::Logger::writeToLog ("A-Gain knob updated for mode: " + juce::String (newMode));
}

void AGainModeSwitch::showMode (int mode)
{
    // Whatever is not a drive mode is shown as linear, which keeps shownMode a valid start for the
    // next click.
    shownMode = isDriveMode (mode) ? mode : SaturationMode::linear;
    aGainModeButton.setButtonText (textsOf (shownMode).letter);
    caption.setText (getLocalizedCaptions (languageIndex)[textsOf (shownMode).caption], juce::dontSendNotification);

    // A change of range alone sends nothing, so actGain keeps its value.
    if (isDriveMode (shownMode))
    {
        knob.setRange (0.0, 10.0, 0.1);
        knob.setTextValueSuffix (" %");
        knob.meterStyle = MeterStyle::none;
    }
    else
    {
        knob.setRange (-20.0, 20.0, 0.1);
        knob.setTextValueSuffix (" dB");
        knob.meterStyle = MeterStyle::gain;
    }

    // The old range may have clamped the knob, and the parameter need not have moved since: it reads it again.
    knob.setValue (getParameterValue (processor.parameters, ParamID::actGain), juce::dontSendNotification);
    knob.repaint();
}

void AGainModeSwitch::applyLanguage (LanguageIndex language)
{
    // Kept as well as shown, because showMode() looks up the caption again at each change of mode.
    languageIndex = language;
    caption.setText (getLocalizedCaptions (languageIndex)[textsOf (shownMode).caption], juce::dontSendNotification);
}

} // namespace fendracor
