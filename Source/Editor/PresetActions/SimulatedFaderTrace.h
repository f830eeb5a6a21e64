#pragma once

#include <vector>

namespace fendracor
{

/** The gate settings that shape the fader's movement, in their own units (dB and ms). */
struct GateShape
{
    float threshold = -20.0f, range = 0.0f, attack = 1.0f, hold = 50.0f, release = 50.0f, curve = 0.0f;
};

/** The fader's gain, sample by sample at 48 kHz, through one opening of the gate: 0.2 units of 500 ms at the
    threshold, then attack, hold and release. The curve is the engine's, so the trace shows what is heard.
    Any thread.
*/
std::vector<float> simulateFaderTrace (const GateShape& shape);

inline constexpr int simulatedTraceLength = 2000;

} // namespace fendracor
