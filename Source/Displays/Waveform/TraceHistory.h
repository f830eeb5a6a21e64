#pragma once

#include "Displays/Waveform/SampleRing.h"
#include "Displays/Waveform/TraceQueue.h"

namespace fendracor
{

/** The stretch of each trace that is on display. All but the sidechain run 45 ms late. The traces are empty until
    updateDisplaySize() has been called. Message thread.
*/
class TraceHistory
{
public:
    /** Sizes the delay lines. The display's length follows with the next updateDisplaySize(). */
    void setSampleRate (double newRate);
    int getSampleRate() const { return sampleRate; }

    void updateDisplaySize (int timeWindowMs);

    /** Non-finite samples count as silence. */
    void append (Trace trace, Samples samples);

    void replace (Trace trace, std::vector<float> samples)
    {
        laneOf (trace).display = SampleRing (std::move (samples));
    }

    /** Oldest first. */
    std::vector<float> read (Trace trace) const { return laneOf (trace).display.toVector(); }
    /** Oldest first, read in place: it lasts until the history next changes. */
    SampleView view (Trace trace) const { return laneOf (trace).display.view(); }
    std::size_t sizeOf (Trace trace) const { return laneOf (trace).display.size(); }

    /** Whether a sudden rise of the output has come into view since the last call. */
    bool takeAttack() { return std::exchange (attackSeen, false); }

private:
    struct Lane
    {
        SampleRing delay, display;
    };

    Lane& laneOf (Trace trace) { return lanes[(std::size_t) trace]; }
    const Lane& laneOf (Trace trace) const { return lanes[(std::size_t) trace]; }

    void watchForAttack (float outputSample);

    std::array<Lane, numTraces> lanes;
    int sampleRate = 0;
    std::size_t displayLength = 0;

    float lastOutputLevel = 0.0f;
    bool attackSeen = false;
};

} // namespace fendracor
