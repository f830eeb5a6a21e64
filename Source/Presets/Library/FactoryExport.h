#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace fendracor
{

/** Writes each preset of the source file, or of the document if there is no such file, as a preset file into the
    folder. True if there were presets and every one was written. Any thread but the audio thread.
*/
bool exportFactoryPresets (const juce::File& source, std::string_view document, const juce::File& folder);

} // namespace fendracor
