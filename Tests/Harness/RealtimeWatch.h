#pragma once

#include <functional>

namespace fendracor
{

/** Calls that have no place on the audio thread. */
struct RealtimeViolations
{
    int heapCalls = 0;
    int locks = 0;
};

/** Counts the allocations, frees and mutex locks that our code or JUCE makes on this thread during the operation. */
RealtimeViolations watchRealtime (const std::function<void()>& operation);

} // namespace fendracor
