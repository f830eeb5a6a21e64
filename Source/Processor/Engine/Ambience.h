#pragma once

#include "Processor/Engine/Block.h"
#include "Processor/Engine/BlockSettings.h"

namespace fendracor
{

/** A very small room after the gate. Its tail waits, unheard, while it is switched off. Audio thread, but for
    prepare.

    One mono reverb takes the channels' samples in turn. That is part of its sound.
*/
class Ambience
{
public:
    /** Tunes the room for the host's rate, so that a project sounds the same at any rate. */
    void prepare (double sampleRate)
    {
        // Tuning empties the room, so a rate that it already has keeps its tail, as it always did.
        if (! juce::exactlyEqual (sampleRate, tunedRate))
            ambienceReverb.setSampleRate (sampleRate);

        tunedRate = sampleRate;
    }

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

    /** How long the room rings on above -80 dB once a full-scale input stops, when it takes the samples of this
        many channels in turn. Any thread.
    */
    static double getTailSeconds (int mode, int numChannels)
    {
        // Measured after a second of full scale at the wet level's top: in mono the small and the medium room
        // ring for 1.008 s, any other for 2.013 s, at every rate. Channels share the room, and so shorten it.
        const auto monoSeconds = mode <= AmbienceMode::off ? 0.0 : roomSizeFor (mode) < 0.01f ? 1.05 : 2.1;
        return monoSeconds / std::max (numChannels, 1);
    }

private:
    static float roomSizeFor (int mode)
    {
        return mode == AmbienceMode::smallRoom ? 0.001f : mode == AmbienceMode::mediumRoom ? 0.003f : 0.5f;
    }

    juce::Reverb ambienceReverb; // Tuned for 44.1 kHz from the start
    double tunedRate = 44100.0;
};

} // namespace fendracor
