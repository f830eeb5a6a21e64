#pragma once

#include "Processor/DisplayFeeds.h"

#include <juce_core/juce_core.h>

namespace fendracor
{

/** The four streams of samples that the waveform receives. */
enum class Trace
{
    input,
    output,
    faderGain,
    sidechain
};

inline constexpr std::size_t numTraces = 4;

/** Carries the traces from the audio thread to the message thread without waiting or allocating.

    A block for which there is no room is dropped from all traces, and its input is held back until its output
    has come, so that the reader sees the traces in step.
*/
class TraceQueue
{
public:
    /** Samples per trace: a third of a second at the highest rate. */
    static constexpr int capacity = 1 << 16;

    // Audio thread. What is added becomes readable when it is published, at the latest when the next block begins.
    void beginBlock (std::size_t size);
    void add (Trace trace, Samples samples);
    void publish();

    /** Message thread. Hands over what was published, in runs, oldest first. False if there was nothing. */
    bool drain (const std::function<void (Trace, Samples)>& receive);

private:
    struct Lane
    {
        juce::AbstractFifo fifo { capacity };
        std::vector<float> samples = std::vector<float> (capacity);
        std::size_t writeIndex = 0; ///< Ahead of the fifo's own by what is unpublished
        int unpublished = 0;

        bool hasRoomFor (std::size_t size) const { return size <= (std::size_t) (fifo.getFreeSpace() - unpublished); }
    };

    std::array<Lane, numTraces> lanes;
    bool blockFits = true;
};

} // namespace fendracor
