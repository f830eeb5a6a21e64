/*
 * Gives each sample a level in decibels, starting from the gate's threshold, and converts it to a
 * linear gain; a second function writes the shape as text for the log. Both work from their
 * argument alone and keep no state.
 */
#include "Editor/PresetActions/SimulatedFaderTrace.h"

#include "Displays/Waveform/TraceMath.h"

#include <cmath>

namespace fendracor
{

std::vector<float> simulateFaderTrace (const GateShape& shape)
{
    constexpr auto unitMs = 500.0f, sampleTime = 0.020833334f / unitMs, quietTime = 0.2f;

    // A stage of no length is over at once.
    const auto progress = [] (float elapsed, float length) { return length > 0.0f ? elapsed / length : 1.0f; };

    // Stage lengths become units of 500 ms, the scale of sampleTime and quietTime: 50 ms is 0.1.
    const auto attack = shape.attackMs / unitMs, hold = shape.holdMs / unitMs, release = shape.releaseMs / unitMs;
    std::vector<float> gains;
    // The result has simulatedTraceLength gains whatever the shape.
    gains.reserve ((size_t) simulatedTraceLength);

    for (int i = 0; i < simulatedTraceLength; ++i)
    {
        const auto s = (float) i * sampleTime;
        auto level = shape.thresholdDb;

        if (s >= quietTime && s < quietTime + attack)
            level += shape.rangeDb * applySCurve (progress (s - quietTime, attack), shape.curve);
        else if (s >= quietTime + attack && s < quietTime + attack + hold)
            level += shape.rangeDb;
        else if (s >= quietTime + attack + hold)
            level += shape.rangeDb
                     - shape.rangeDb * applySCurve (progress (s - quietTime - attack - hold, release), shape.curve);

        // Decibels to gain: -20 dB gives 10 to the power of -1, or 0.1. A level of -100 dB or less
        // becomes exactly 0.
        gains.push_back (level > -100.0f ? std::pow (10.0f, level * 0.05f) : 0.0f);
    }

    return gains;
}

juce::String describeFaderTrace (const GateShape& shape)
{
    return "threshold=" + juce::String (shape.thresholdDb) + "dB, range=" + juce::String (shape.rangeDb)
           + "dB, attack=" + juce::String (shape.attackMs) + "ms, hold=" + juce::String (shape.holdMs)
           + "ms, release=" + juce::String (shape.releaseMs) + "ms";
}

} // namespace fendracor
