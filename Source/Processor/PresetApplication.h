#pragma once

#include <juce_core/juce_core.h>

namespace fendracor
{

class PluginProcessor;

/** Puts a preset of the library's list into force: its parameters, its view settings and its key source.
    Failures are logged. Message thread.
*/
void applyStoredPreset (PluginProcessor& processor, const juce::String& name);

} // namespace fendracor
