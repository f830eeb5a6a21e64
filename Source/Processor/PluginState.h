#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// What a host keeps of an instance in its project: every parameter, and the settings that are not parameters.
// Any thread but the audio thread, one call at a time.

namespace fendracor
{

class PluginProcessor;

void saveState (const PluginProcessor& processor, juce::MemoryBlock& destination);

/** False, with nothing changed, if the bytes are not a state. Parameters that it lacks keep their values. */
bool restoreState (PluginProcessor& processor, std::string_view bytes);

} // namespace fendracor
