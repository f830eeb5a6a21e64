#pragma once

#include "Processor/Engine/Block.h"
#include "Processor/Engine/BlockSettings.h"

namespace fendracor
{

/** A very small room after the gate. Its tail waits, unheard, while it is switched off. Audio thread.

    One mono reverb, always tuned for 44.1 kHz, takes the channels' samples in turn. That is part of its sound.
*/
class Ambience
{
public:
    template <typename Sample>
    void process (const HostBlock<Sample>& block, const BlockSettings& settings)
    {
        if (settings.bypassed || settings.ambienceMode <= AmbienceMode::off)
            return;

        // The reverb glides to new gains by itself, and ignores ones that it already has.
        ambienceReverb.setParameters ({ .roomSize = roomSizeFor (settings.ambienceMode),
                                        .damping = 0.9f,
                                        .wetLevel = settings.ambienceWetLevel,
                                        .dryLevel = 1.0f,
                                        .width = 0.6f,
                                        .freezeMode = 0.0f });

        for (std::size_t i = 0; i < block.size; ++i)
            for (auto* channel : block.main)
            {
                auto sample = (float) channel[i];
                ambienceReverb.processMono (&sample, 1);
                channel[i] = (Sample) sample;
            }
    }

private:
    static float roomSizeFor (int mode)
    {
        return mode == AmbienceMode::smallRoom ? 0.001f : mode == AmbienceMode::mediumRoom ? 0.003f : 0.5f;
    }

    juce::Reverb ambienceReverb;
};

} // namespace fendracor
