/*
 * Builds the log texts for a failed operation and writes the one that fits, when guarded() calls
 * it from a catch block.
 */
#include "Support/Guard.h"

namespace fendracor
{

FailureTexts failureOf (const juce::String& operation)
{
    return { operation + " exception: ", operation + " unknown exception" };
}

void logFailure (const FailureTexts& texts, const std::exception* reason)
{
    if (reason != nullptr && texts.beforeReason.isNotEmpty())
        juce::Logger::writeToLog (texts.beforeReason + reason->what());
    else if (texts.unknown.isNotEmpty())
        juce::Logger::writeToLog (texts.unknown);
}

} // namespace fendracor
