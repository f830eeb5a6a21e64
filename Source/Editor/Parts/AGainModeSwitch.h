#pragma once

#include "Displays/Controls/KnobWithMeter.h"
#include "Settings/Language.h"

namespace fendracor
{

class PluginProcessor;

/** The small button at the A-GAIN knob that steps the A-Gain stage through linear (L), saturation (S) and
    overdrive (O). The knob keeps one value for linear and one for the two drive modes, and gets back the one of the
    mode it enters. Message thread.
*/
class AGainModeSwitch
{
public:
    AGainModeSwitch (PluginProcessor& processorToControl, KnobWithMeter& knobToRange, juce::Label& knobCaption);

    ~AGainModeSwitch();

    void setUp (juce::Component& editor, juce::LookAndFeel& look);

    /** The click: the next mode, with its remembered value sent to actGain. */
    void cycleAGainMode();

    /** Shows a mode on the button, the caption and the knob's scale, and the knob shows actGain on that scale. The
        parameter is left alone.
    */
    void showMode (int mode);
    int getShownMode() const { return shownMode; }

    void applyLanguage (LanguageIndex language);

    /** Called before the mode changes, for the undo history. */
    std::function<void()> onEdit;

    juce::TextButton aGainModeButton { "L" };
    float savedLinearAGain = 0.0f, savedDriveAGain = 0.0f;

private:
    PluginProcessor& processor;
    KnobWithMeter& knob;
    juce::Label& caption;
    int shownMode = 0;
    LanguageIndex languageIndex = Language::english;

    JUCE_DECLARE_NON_COPYABLE (AGainModeSwitch)
};

} // namespace fendracor
