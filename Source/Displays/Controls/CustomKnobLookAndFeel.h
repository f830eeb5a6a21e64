#pragma once

#include "Displays/Controls/KnobState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The look of a KnobWithMeter. The knob's name decides where its value arc starts: at the top of the scale for KNEE,
    RANGE, THRESH and HYST, in the middle for those that cut and boost, else at the bottom. Message thread.
*/
class CustomKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** A knob without a meter ring. */
    void drawKnob (juce::Graphics& g, const juce::Slider& knob, const KnobPreview& preview) const;

    /** A knob with a meter ring, filled to a value of 0 to 1: what lies under the ring, the ring, and what lies over
        it.
    */
    void drawKnobWithPreview (juce::Graphics& g, const juce::Slider& knob, const KnobPreview& preview, float meterValue,
                              MeterStyle meterStyle) const;

    void drawUnderRing (juce::Graphics& g, const juce::Slider& knob) const;
    void drawMeterRing (juce::Graphics& g, const juce::Slider& knob, float meterValue, MeterStyle meterStyle) const;
    void drawOverRing (juce::Graphics& g, const juce::Slider& knob, const KnobPreview& preview,
                       MeterStyle meterStyle) const;
};

} // namespace fendracor
