#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace fendracor::host
{

/** Something that the user has to put right. Its text is the one line that the host prints. */
struct Error : std::runtime_error
{
    explicit Error (const juce::String& text) : std::runtime_error (text.toStdString()) {}
};

/** Mono or stereo audio in memory. */
struct Clip
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;
};

/** Both throw Error. A write that fails leaves no file, or the old one whole. */
Clip readWav (const juce::File& file);
void writeWav (const juce::File& file, const Clip& clip);

} // namespace fendracor::host
