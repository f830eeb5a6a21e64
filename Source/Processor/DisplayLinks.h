#pragma once

#include "Processor/DisplayFeeds.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// How displays are attached to a running audio thread, and detached again. The audio thread never waits:
// whoever removes a link clears it first, and then waits until a block that may have seen it has ended.

namespace fendracor
{

/** Lets another thread wait for the end of the block that is running. */
class BlockFence
{
public:
    /** Audio thread: marks a block. Links may be read, and their displays used, only inside one. */
    class Scope
    {
    public:
        explicit Scope (BlockFence& fenceToMark) : fence (fenceToMark) { ++fence.edges; }
        ~Scope() { ++fence.edges; }

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;

    private:
        BlockFence& fence;
    };

    /** Returns at once between blocks. It does not wait for blocks that begin later. */
    void waitForRunningBlock() const;

private:
    std::atomic<std::uint64_t> edges { 0 }; ///< Odd inside a block
};

/** A link to an analyser that the window owns. Set on the message thread. */
class AnalyserLink
{
public:
    explicit AnalyserLink (const BlockFence& fenceToWaitAt) : fence (fenceToWaitAt) {}

    /** Null detaches. On return the analyser that was linked before gets no more calls through this link. */
    void set (AnalyserFeed* newAnalyser);

    AnalyserFeed* get() const { return analyser; }

private:
    const BlockFence& fence;
    std::atomic<AnalyserFeed*> analyser { nullptr };
};

/** A weak link to the waveform. Its owner detaches it before letting go, and so is always its last owner. */
class WaveformLink
{
public:
    explicit WaveformLink (const BlockFence& fenceToWaitAt) : fence (fenceToWaitAt) {}

    /** Message thread. Null detaches. On return no thread holds the waveform that was linked before. */
    void set (const std::shared_ptr<WaveformFeed>& newWaveform);

    /** Audio thread. The result must not outlive the block's BlockFence::Scope. */
    std::shared_ptr<WaveformFeed> lockForBlock() const { return isLinked ? waveform.lock() : nullptr; }

    /** Any other thread: calls the function with the waveform, if there is one. */
    template <typename Function>
    void use (Function&& function) const
    {
        const std::scoped_lock lock (mutex);

        if (const auto display = waveform.lock())
            function (*display);
    }

private:
    const BlockFence& fence;
    std::atomic<bool> isLinked { false };
    std::weak_ptr<WaveformFeed> waveform;
    mutable std::mutex mutex;
};

} // namespace fendracor
