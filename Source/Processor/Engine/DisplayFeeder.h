#pragma once

#include "Processor/DisplayFeeds.h"
#include "Processor/Engine/BlockSettings.h"
#include "Processor/Engine/InputCopies.h"

namespace fendracor
{

/** Works out what each display shows of a block, and pushes it there. Audio thread. */
class DisplayFeeder
{
public:
    using Push = void (WaveformFeed::*) (Samples);

    /** The largest magnitude across the main channels, times a gain. The block may have any length. */
    template <typename Sample>
    void feedPeaks (WaveformFeed& waveform, Push push, const HostBlock<Sample>& block, float gain)
    {
        for (std::size_t start = 0; start < block.size; start += maxBlockSize)
        {
            const auto peaks = silence (std::min (maxBlockSize, block.size - start));

            for (const auto* channel : block.main)
                for (std::size_t i = 0; i < peaks.size(); ++i)
                    peaks[i] = std::max (peaks[i], std::abs ((float) finiteOrZero (channel[start + i]) * gain));

            (waveform.*push) (peaks);
        }
    }

    template <typename Sample>
    void feedTraces (WaveformFeed& waveform, const Sample* gatedOutput, const FaderTrack& fader,
                     const BusCopy<Sample>& sidechain, std::size_t size, const BlockSettings& settings)
    {
        const auto key = sidechain.getChannels();

        waveform.pushOutputSample (asFloats (gatedOutput, size));
        waveform.pushFaderGain (faderTrace (fader, size, settings));
        waveform.pushSidechainSample (key.empty() ? silence (size) : asFloats (key[0].data(), size));
    }

    /** The input is the signed mean of the channels, since rectifying would double every frequency. */
    template <typename Sample>
    void feedAnalyser (AnalyserFeed& analyser, std::span<const BlockArray<Sample>> channels, float inputGain,
                       float outputGain, const FaderTrack& fader, std::size_t size, float sampleRate)
    {
        const auto signal = silence (size);

        for (const auto& channel : channels)
        {
            const auto weight = inputGain / (float) channels.size();

            for (std::size_t i = 0; i < size; ++i)
                signal[i] += weight * (float) channel[i];
        }

        analyser.setSampleRate (sampleRate);
        analyser.pushInputSample (signal);

        for (std::size_t i = 0; i < size; ++i)
            signal[i] *= fader.targetGain[i] * outputGain;

        analyser.pushOutputSample (signal);
    }

private:
    /** The trace hangs from the threshold: there when the gate has opened, and the range lower when it rests. */
    Samples faderTrace (const FaderTrack& fader, std::size_t size, const BlockSettings& settings)
    {
        for (std::size_t i = 0; i < size; ++i)
            scratch[i] = traceToGain (settings.reverse ? settings.rangeDb + settings.thresholdDb - fader.positionDb[i]
                                                       : settings.thresholdDb + fader.positionDb[i]);

        return { scratch.data(), size };
    }

    template <typename Sample>
    std::span<float> asFloats (const Sample* samples, std::size_t size)
    {
        std::transform (samples, samples + size, scratch.begin(), [] (Sample sample) { return (float) sample; });
        return { scratch.data(), size };
    }

    std::span<float> silence (std::size_t size)
    {
        std::fill_n (scratch.begin(), size, 0.0f);
        return { scratch.data(), size };
    }

    BlockArray<float> scratch {};
    Cached<toGain> traceToGain;
};

} // namespace fendracor
