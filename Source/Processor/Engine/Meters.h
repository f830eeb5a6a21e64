#pragma once

#include "Processor/Engine/Block.h"
#include "Processor/Engine/BlockSettings.h"

#include <cstdint>

namespace fendracor
{

/** The level meters and the gate's statistics, published once for each block. Audio thread. */
class Meters
{
public:
    explicit Meters (EngineReadings& readingsToPublish) : readings (readingsToPublish) { prepare (44100.0); }

    /** Sets the peak hold's times for the rate, and clears as reset() does. */
    void prepare (double sampleRate);

    /** Clears everything but the A-Gain meter. */
    void reset();

    template <typename Sample>
    void process (const BlockArray<Sample>& firstInputChannel, const KeyLevels& levels, const FaderTrack& fader,
                  const HostBlock<Sample>& output, const BlockSettings& settings)
    {
        const auto* left = output.main.front();
        const auto* right = output.main.back();
        const auto aGain = settings.aGain;

        for (std::size_t i = 0; i < output.size; ++i)
        {
            // Narrowing keeps the order of magnitudes, so one conversion after the comparison is enough.
            outputPeaks[i] = (float) std::max (std::abs (left[i]), std::abs (right[i]));
            aGainPeaks[i] = std::abs ((fader.gain[i] >= 1.0f ? aGain : 0.0f) * (float) firstInputChannel[i]);
        }

        followLevels (levels, output.size);
        timeStretchesOverThreshold (levels, output.size, settings);
        placeInHysteresisBand (levels.afterInputGain[output.size - 1], settings);
    }

private:
    /** The output meter follows what is heard, whatever the fader: a closed one does not silence the bypass,
        what the range leaves or the ambience's tail.
    */
    void followLevels (const KeyLevels& levels, std::size_t size);
    void timeStretchesOverThreshold (const KeyLevels& levels, std::size_t size, const BlockSettings& settings);
    void placeInHysteresisBand (float level, const BlockSettings& settings);

    EngineReadings& readings;
    BlockArray<float> outputPeaks {}, aGainPeaks {};
    int heldPeakCountdown = 0, heldPeakSamples = 0;
    float heldPeakDecay = 1.0f; ///< For each sample after the hold
    bool overThreshold = false;
    std::int64_t statisticsSampleCounter = 0, overThresholdStartSample = 0;
};

} // namespace fendracor
