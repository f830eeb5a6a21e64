#pragma once

#include <juce_core/juce_core.h>

#include <exception>
#include <utility>

// Keeps exceptions away from the host. Failures are logged, so the audio thread may only guard silently().

namespace fendracor
{

/** The log lines for a failed operation. With no beforeReason, a std::exception logs the unknown text; with neither,
    nothing is logged.
*/
struct FailureTexts
{
    juce::String beforeReason; ///< For a std::exception; its text is appended.
    juce::String unknown;      ///< For anything else.
};

/** The usual pair: "<operation> exception: <reason>" and "<operation> unknown exception". */
FailureTexts failureOf (const juce::String& operation);

/** For operations whose failure needs no log line. */
inline FailureTexts silently()
{
    return {};
}

void logFailure (const FailureTexts& texts, const std::exception* reason);

/** Runs an operation, logs whatever it throws, and then hands the failure on: the exception, or nullptr for
    anything else. Returns false if it threw.
*/
template <typename Operation, typename OnFailure>
bool guarded (const FailureTexts& texts, Operation&& operation, OnFailure&& onFailure)
{
    try
    {
        operation();
        return true;
    }
    catch (const std::exception& reason)
    {
        logFailure (texts, &reason);
        onFailure (&reason);
    }
    catch (...)
    {
        logFailure (texts, nullptr);
        onFailure (nullptr);
    }

    return false;
}

/** Runs an operation, and logs whatever it throws. Returns false if it threw. */
template <typename Operation>
bool guarded (const FailureTexts& texts, Operation&& operation)
{
    return guarded (texts, std::forward<Operation> (operation), [] (const std::exception*) {});
}

/** Like guarded(), for an operation with a result. Returns the fallback if it threw. */
template <typename Result, typename Operation>
Result guardedOr (Result fallback, const FailureTexts& texts, Operation&& operation)
{
    guarded (texts, [&] { fallback = operation(); });
    return fallback;
}

} // namespace fendracor
