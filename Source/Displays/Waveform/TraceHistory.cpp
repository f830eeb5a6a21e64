/*
 * Passes incoming samples through a delay line, except for the sidechain's, and on into the
 * stretch that is displayed. The sample rate sizes the delays, and together with the time window
 * it sets the display's length, which append() then keeps to.
 */
#include "Displays/Waveform/TraceHistory.h"

namespace fendracor
{
namespace
{

constexpr std::array delayedTraces { Trace::input, Trace::output, Trace::faderGain };
constexpr float delayMs = 45.0f;

constexpr int minDisplayLength = 100, maxDisplayLength = 30000;
constexpr double maxDisplaySeconds = 1.5;
constexpr double highestRate = 768000.0;

constexpr float attackStep = 0.1f;

} // namespace

void TraceHistory::setSampleRate (double newRate)
{
    // A rate that is zero, negative or not a number becomes 0.
    sampleRate = newRate > 0.0 ? (int) std::min (newRate, highestRate) : 0;

    for (const auto trace : delayedTraces)
        laneOf (trace).delay.resize ((std::size_t) ((float) sampleRate * delayMs / 1000.0f));
}

void TraceHistory::updateDisplaySize (int timeWindowMs)
{
    // At 48 kHz, a window of 500 ms wants 24000 samples; one of 1000 ms wants 48000 and is held to
    // 30000.
    const auto wanted = std::min (sampleRate * maxDisplaySeconds, (double) sampleRate * timeWindowMs / 1000.0);
    const auto newLength = (std::size_t) std::clamp ((int) wanted, minDisplayLength, maxDisplayLength);

    if (std::exchange (displayLength, newLength) == newLength)
        return;

    for (const auto trace : delayedTraces)
        laneOf (trace).display.resize (displayLength);

    // The sidechain grows by itself. Left too long, it would stay on a time scale of its own.
    laneOf (Trace::sidechain).display.resize (std::min (sizeOf (Trace::sidechain), displayLength));
}

void TraceHistory::append (Trace trace, Samples samples)
{
    auto& [delay, display] = laneOf (trace);

    for (auto sample : samples)
    {
        if (! std::isfinite (sample))
            sample = 0.0f;

        // Shifting in comes before reading, so the delay line moves on by one for each sample.
        if (trace != Trace::sidechain)
        {
            delay.shiftIn (sample);
            sample = delay.getOldest();
        }

        // Watched after the delay, so that an attack is noted as it reaches the display, not 45 ms
        // before.
        if (trace == Trace::output)
            watchForAttack (sample);

        display.append (sample, displayLength);
    }
}

void TraceHistory::watchForAttack (float outputSample)
{
    const auto level = std::abs (outputSample);

    // A step from 0.3 to 0.45 counts, one from 0.3 to 0.38 does not. The last level outlives the
    // call, so a rise between two blocks is caught as well.
    if (level > std::exchange (lastOutputLevel, level) + attackStep)
        attackSeen = true;
}

} // namespace fendracor
