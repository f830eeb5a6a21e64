#pragma once

#include "Displays/Waveform/WaveformScene.h"

#include <vector>

namespace fendracor
{

/** The fader's gain, sample by sample at 48 kHz, through one opening of the gate: 0.2 units of 500 ms at the
    threshold, then attack, hold and release. The waveform display draws its trace from the parameters and takes
    from these gains only how many points to draw. Any thread.
*/
std::vector<float> simulateFaderTrace (const GateShape& shape);

inline constexpr int simulatedTraceLength = 2000;

/** The five values that shape the trace, as its log lines give them: "threshold=-20dB, range=0dB, ...". */
juce::String describeFaderTrace (const GateShape& shape);

} // namespace fendracor
