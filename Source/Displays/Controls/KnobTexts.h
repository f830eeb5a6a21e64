#pragma once

#include "Displays/Controls/KnobState.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The two lines of text in the middle of a knob. Message thread.

namespace fendracor
{

juce::String knobValueText (const juce::Slider& knob, MeterStyle style, const KnobPreview& preview);

/** May be empty. */
juce::String knobUnitText (const juce::Slider& knob, MeterStyle style);

} // namespace fendracor
