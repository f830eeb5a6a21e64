/*
 * Synthesises a drum loop from decaying sine tones and noise. Each channel starts as faint noise,
 * and the hits of the kit are then added on top.
 */
#include "Host/DrumLoop.h"

namespace fendracor::host
{
namespace
{

struct Drum
{
    // An x is a hit. The first drum's pattern sets the loop's length, 32 steps or two bars.
    std::string_view pattern; ///< One character for each sixteenth
    double pitchHz, toneLevel, noiseLevel, decaySeconds;
};

// A quarter of a beat at 110 beats a minute, about 0.136 seconds.
constexpr double secondsPerStep = 60.0 / 110.0 / 4.0;

constexpr std::array kit { Drum { "....x.......x.......x.......x..x", 190.0, 0.45, 0.35, 0.07 },
                           Drum { "x......xx.x.....x......xx.x.....", 55.0, 0.09, 0.005, 0.09 },
                           Drum { "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.", 7300.0, 0.015, 0.035, 0.035 } };

} // namespace

Clip makeDrumLoop (double sampleRate)
{
    // Rounding the step, not the whole loop, puts every hit on a whole sample: 6545 samples at 48
    // kHz, so 209440 for the loop.
    const auto stepLength = juce::roundToInt (secondsPerStep * sampleRate);
    const auto length = stepLength * (int) kit[0].pattern.size();

    Clip clip { { 2, length }, sampleRate };
    // The fixed seed makes every call give the same loop. The channels draw from it in turn, so
    // they share their tones but not their noise.
    juce::Random random (1);
    const auto noise = [&] { return 2.0 * random.nextDouble() - 1.0; };

    for (int channel = 0; channel < clip.samples.getNumChannels(); ++channel)
    {
        auto* samples = clip.samples.getWritePointer (channel);
        std::generate_n (samples, length, [&] { return (float) (0.003 * noise()); });

        // A hit runs for eight decay times, when its envelope is down to about 0.0003 and can stop
        // without a click.
        for (const auto& drum : kit)
            for (auto step = drum.pattern.find ('x'); step != drum.pattern.npos;
                 step = drum.pattern.find ('x', step + 1))
                for (int i = 0; i < 8.0 * drum.decaySeconds * sampleRate; ++i)
                {
                    const auto time = i / sampleRate;
                    const auto tone = std::sin (juce::MathConstants<double>::twoPi * drum.pitchHz * time);
                    const auto hit = drum.toneLevel * tone + drum.noiseLevel * noise();

                    // The last hits ring on into the loop's beginning.
                    samples[((int) step * stepLength + i) % length] +=
                        (float) (hit * std::exp (-time / drum.decaySeconds));
                }
    }

    return clip;
}

} // namespace fendracor::host
