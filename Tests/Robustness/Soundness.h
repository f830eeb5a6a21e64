#pragma once

#include "Processor/PluginProcessor.h"

#include <gmock/gmock.h>

// What must hold of a processor whatever it was given to read. Any thread.

namespace fendracor
{

/** Every parameter is finite and inside its range, both as the host sees it and in the raw value that the engine
    reads; every number that the processor shares with the window and the engine is finite; and the settings with
    documented limits keep to them.
*/
testing::AssertionResult isSound (const PluginProcessor& processor);

/** Every sample of every channel is finite. */
testing::AssertionResult isFinite (const juce::AudioBuffer<float>& buffer);

} // namespace fendracor
