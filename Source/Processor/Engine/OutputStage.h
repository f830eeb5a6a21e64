#pragma once

#include "Processor/Engine/BlockSettings.h"
#include "Processor/Engine/InputCopies.h"

namespace fendracor
{

/** Applies the fader: input gain, fader with A-Gain, shaper, output gain, safety limit, accent. Audio thread. */
template <typename Sample>
class OutputStage
{
public:
    /** Writes the main channels of the block, gated or bypassed. */
    void process (const BusCopy<Sample>& input, const FaderTrack& fader, const BlockSettings& settings,
                  const HostBlock<Sample>& block)
    {
        const auto channels = input.getChannels();
        blendInAGain (fader, block.size, settings.aGain);

        if (settings.bypassed)
        {
            // The waveform goes on showing what the gate would do.
            gate (channels[0], fader, settings, std::span (bypassedTrace).first (block.size));
            passThrough (block, (Sample) settings.inputGain, (Sample) settings.outputGain);
            gatedFirstChannel = bypassedTrace.data();
            return;
        }

        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            gate (channels[channel], fader, settings, { block.main[channel], block.size });

        gatedFirstChannel = block.main[0];
    }

    /** What the gate made of the first channel. Valid until the host's buffer is changed again. */
    const Sample* getGatedFirstChannel() const { return gatedFirstChannel; }

    /** The bypass. It reads the host's buffer and not the copy, in which a very quiet block is silence. */
    static void passThrough (const HostBlock<Sample>& block, Sample inputGain, Sample outputGain)
    {
        for (auto* channel : block.main)
            for (auto& sample : std::span (channel, block.size))
                sample = finiteOrZero (sample) * inputGain * outputGain;
    }

private:
    /** Over the last hundredth of the fader's travel, and above it, the A-Gain takes the fader's place. */
    void blendInAGain (const FaderTrack& fader, std::size_t size, float aGain)
    {
        for (std::size_t i = 0; i < size; ++i)
        {
            const auto blend = std::min (std::max ((fader.gain[i] - 0.99f) / 0.01f, 0.0f), 1.0f);
            faderGains[i] = (1.0f - blend) * fader.gain[i] + blend * aGain;
        }
    }

    void gate (const BlockArray<Sample>& input, const FaderTrack& fader, const BlockSettings& settings,
               std::span<Sample> output) const
    {
        if (! settings.mainOutput)
        {
            std::ranges::fill (output, Sample());
            return;
        }

        const auto inputGain = (Sample) settings.inputGain;
        const auto outputGain = (Sample) settings.outputGain;

        for (std::size_t i = 0; i < output.size(); ++i)
            output[i] = (Sample) faderGains[i] * (inputGain * input[i]);

        if (settings.saturates)
            saturate (output, settings.saturation);

        for (std::size_t i = 0; i < output.size(); ++i)
        {
            const auto sample = outputGain * output[i];
            const auto safe = std::abs (sample) <= runawayLevel ? sample : Sample();
            output[i] = clip ((Sample) fader.accentGain[i] * clip (safe));
        }
    }

    static void saturate (std::span<Sample> samples, float saturation)
    {
        const auto drive = std::clamp (saturation, 0.1f, 10.0f);
        const auto fullScale = std::tanh (drive);

        for (auto& sample : samples)
            sample = (Sample) (std::tanh (drive * (float) sample) / fullScale);
    }

    static Sample clip (Sample sample) { return std::min (std::max (sample, Sample (-1)), Sample (1)); }

    /** Anything louder is a fault upstream, and is muted rather than clipped. */
    static constexpr Sample runawayLevel = 10;

    BlockArray<float> faderGains {};
    BlockArray<Sample> bypassedTrace {};
    const Sample* gatedFirstChannel = nullptr;
};

} // namespace fendracor
