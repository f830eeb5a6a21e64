/*
 * Counts heap calls and mutex locks by taking the place of the allocation functions and
 * pthread_mutex_lock at link time. Each replacement adds to a tally kept per thread and then
 * passes the call on to the real function, except that plain new and the sized delete first offer
 * the request to AddressReuse. watchRealtime clears the tally, runs the operation and hands back
 * the counts, so calls on other threads don't show.
 */
#include "Harness/RealtimeWatch.h"

#include "Harness/AddressReuse.h"

#include <cstddef>
#include <pthread.h>

namespace
{
// No other thread touches this tally, so plain ints are enough. A mutex here would call back into
// the wrapped pthread_mutex_lock.
thread_local fendracor::RealtimeViolations seen;
}

// Watches don't nest: one started inside the operation would clear what the outer one had counted
// so far.
fendracor::RealtimeViolations fendracor::watchRealtime (const std::function<void()>& operation)
{
    seen = {};
    operation();
    return seen;
}

// The linker sends these calls here (--wrap, in Tests/CMakeLists.txt), which leaves the sanitizers' own hooks working.
#define FENDRACOR_COUNT_CALLS(counter, Result, function, parameters, arguments)                                        \
    extern "C" Result __real_##function parameters;                                                                    \
    extern "C" Result __wrap_##function parameters                                                                     \
    {                                                                                                                  \
        ++seen.counter;                                                                                                \
        return __real_##function arguments;                                                                            \
    }

// clang-format off
FENDRACOR_COUNT_CALLS (heapCalls, void*, malloc, (std::size_t size), (size))
FENDRACOR_COUNT_CALLS (heapCalls, void*, calloc, (std::size_t count, std::size_t size), (count, size))
FENDRACOR_COUNT_CALLS (heapCalls, void*, realloc, (void* block, std::size_t size), (block, size))
FENDRACOR_COUNT_CALLS (heapCalls, void, free, (void* block), (block))
FENDRACOR_COUNT_CALLS (heapCalls, void*, _Znam, (std::size_t size), (size))                      // new[]
FENDRACOR_COUNT_CALLS (heapCalls, void, _ZdlPv, (void* block), (block))                          // delete
FENDRACOR_COUNT_CALLS (locks, int, pthread_mutex_lock, (pthread_mutex_t* mutex), (mutex))
// clang-format on

// New and the sized delete also serve AddressReuse.
extern "C" void* __real__Znwm (std::size_t size);
// Declared by hand, since the macro would define replacements that can only forward the call.
extern "C" void __real__ZdlPvm (void* block, std::size_t size);

extern "C" void* __wrap__Znwm (std::size_t size)
{
    // Counted before the choice below, so that a reused block still shows as a heap call.
    ++seen.heapCalls;

    if (auto* block = fendracor::detail::takeKeptBlock (size))
        return block;

    return __real__Znwm (size);
}

extern "C" void __wrap__ZdlPvm (void* block, std::size_t size)
{
    ++seen.heapCalls;

    // True means the block has been taken over. Freeing it here as well would release memory that
    // takeKeptBlock may hand out again.
    if (! fendracor::detail::keepBlock (block, size))
        __real__ZdlPvm (block, size);
}
