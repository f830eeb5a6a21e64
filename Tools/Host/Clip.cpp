/*
 * Reads WAV files into clips and writes clips back, turning each failure it detects into an Error
 * that names the file.
 */
#include "Host/Clip.h"

#include "Support/SafeWrite.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace fendracor::host
{

Clip readWav (const juce::File& file)
{
    // This is 268435456 samples for each channel, about 93 minutes at 48 kHz, and keeps the length
    // within an int for the casts below.
    constexpr juce::int64 maxLength = 1 << 28;
    const auto path = file.getFullPathName();

    if (! file.existsAsFile())
        throw Error ("there is no file " + path);

    auto stream = file.createInputStream();
    // The reader takes over the stream, and the true flag has JUCE delete it even if no reader can
    // be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        stream != nullptr ? juce::WavAudioFormat().createReaderFor (stream.release(), true) : nullptr);

    if (reader == nullptr || reader->lengthInSamples <= 0)
        throw Error ("cannot read WAV audio from " + path);

    if (reader->numChannels > 2 || reader->sampleRate > 192000.0 || reader->lengthInSamples > maxLength)
        throw Error (path + " must be mono or stereo, at no more than 192 kHz, and fit in memory");

    Clip clip { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&clip.samples, 0, clip.samples.getNumSamples(), 0, true, true))
        throw Error ("cannot read WAV audio from " + path);

    return clip;
}

void writeWav (const juce::File& file, const Clip& clip)
{
    // JUCE writes 32-bit WAV as floating point, so samples beyond full scale are not clipped.
    constexpr int floatBits = 32;
    juce::MemoryBlock bytes;

    // Through memory, because the writer does not report a failure to finish its header.
    if (const std::unique_ptr<juce::AudioFormatWriter> writer {
            juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (bytes, false), clip.sampleRate,
                                                    (unsigned) clip.samples.getNumChannels(), floatBits, {}, 0) })
        writer->writeFromAudioSampleBuffer (clip.samples, 0, clip.samples.getNumSamples());

    // The writer went out of scope with the if above and so has finished the header in memory. No
    // bytes at all means that no writer could be made for this format.
    if (bytes.isEmpty() || ! replaceFile (file, { bytes.begin(), bytes.getSize() }))
        throw Error ("cannot write " + file.getFullPathName());
}

} // namespace fendracor::host
