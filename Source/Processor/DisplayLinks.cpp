#include "Processor/DisplayLinks.h"

#include <thread>

namespace fendracor
{

void BlockFence::waitForRunningBlock() const
{
    const auto seen = edges.load();

    // Polled, because waking a waiter would cost the audio thread a system call.
    while (seen % 2 == 1 && edges == seen)
        std::this_thread::yield();
}

void AnalyserLink::set (AnalyserFeed* newAnalyser)
{
    const auto* previous = analyser.exchange (newAnalyser);

    if (previous != nullptr && previous != newAnalyser)
        fence.waitForRunningBlock();
}

void WaveformLink::set (const std::shared_ptr<WaveformFeed>& newWaveform)
{
    const std::scoped_lock lock (mutex);

    if (isLinked.exchange (false))
        fence.waitForRunningBlock();

    waveform = newWaveform;
    isLinked = newWaveform != nullptr;
}

} // namespace fendracor
