#pragma once

#include <array>
#include <atomic>

namespace fendracor
{

/** Hands the latest of a series of values from one thread to another. Neither ever waits: each owns a slot, and
    swaps it for the spare one. Values that the reader was too slow for are lost.
*/
template <typename Value>
class TripleBuffer
{
public:
    /** Writer: the slot to fill. It holds some older value. */
    Value& getDraft() { return slots[writing]; }

    /** Writer: makes the draft the latest value. */
    void publish() { writing = spare.exchange (writing | unread, std::memory_order_acq_rel) & ~unread; }

    /** Reader: moves on to the latest value. False if none was published since the last call. */
    bool advance()
    {
        if ((spare.load (std::memory_order_relaxed) & unread) == 0)
            return false;

        reading = spare.exchange (reading, std::memory_order_acq_rel) & ~unread;
        return true;
    }

    /** Reader: the value does not change until the next advance(). */
    const Value& getCurrent() const { return slots[reading]; }

private:
    static constexpr unsigned unread = 4; ///< A flag beside the spare slot's index

    std::array<Value, 3> slots {};
    unsigned writing = 0, reading = 1;
    std::atomic<unsigned> spare { 2 };
};

} // namespace fendracor
