/*
 * Copies samples into one ring per trace, and holds back their release until publish(), which
 * beginBlock() also calls. drain() then hands over what was released, trace by trace.
 */
#include "Displays/Waveform/TraceQueue.h"

namespace fendracor
{

void TraceQueue::beginBlock (std::size_t size)
{
    publish();
    // One lane without room drops the block from all of them, which keeps the traces in step.
    blockFits = std::ranges::all_of (lanes, [size] (const Lane& lane) { return lane.hasRoomFor (size); });
}

void TraceQueue::add (Trace trace, Samples samples)
{
    auto& lane = lanes[(std::size_t) trace];

    if (! blockFits || ! lane.hasRoomFor (samples.size()))
        return;

    // With 2 places left before the end, 5 samples split into 2 there and 3 at the start, and
    // writing goes on at index 3.
    const auto beforeWrap = std::min (samples.size(), lane.samples.size() - lane.writeIndex);

    std::ranges::copy (samples.first (beforeWrap), &lane.samples[lane.writeIndex]);
    std::ranges::copy (samples.subspan (beforeWrap), lane.samples.begin());
    lane.writeIndex = (lane.writeIndex + samples.size()) % capacity;
    lane.unpublished += (int) samples.size();
}

void TraceQueue::publish()
{
    for (auto& lane : lanes)
        if (lane.unpublished > 0)
            lane.fifo.finishedWrite (std::exchange (lane.unpublished, 0));
}

bool TraceQueue::drain (const std::function<void (Trace, Samples)>& receive)
{
    // Counted first, or a block that arrives meanwhile would show in the later traces only.
    std::array<int, numTraces> counts {};
    std::ranges::transform (lanes, counts.begin(), [] (const Lane& lane) { return lane.fifo.getNumReady(); });

    for (std::size_t index = 0; index < numTraces; ++index)
    {
        const Samples samples (lanes[index].samples);
        // The places read are given back when this goes out of scope, after both calls to receive.
        // Either part may be empty.
        const auto read = lanes[index].fifo.read (counts[index]);

        receive ((Trace) index, samples.subspan ((std::size_t) read.startIndex1, (std::size_t) read.blockSize1));
        receive ((Trace) index, samples.subspan ((std::size_t) read.startIndex2, (std::size_t) read.blockSize2));
    }

    return std::ranges::max (counts) > 0;
}

} // namespace fendracor
