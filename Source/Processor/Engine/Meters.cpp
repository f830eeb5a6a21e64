/*
 * Turns the block's peaks into readings that fall gradually, and times how long the key stays over
 * the threshold. State is kept from block to block, so a hold or a stretch over the threshold may
 * begin in one block and end in a later one. The peak arrays must be filled for the block before
 * the levels are followed.
 */
#include "Processor/Engine/Meters.h"

namespace fendracor
{

void Meters::prepare (double sampleRate)
{
    // As long as the readout's caption says, and falling by 0.9999 a sample at 48 kHz, at the same speed at any rate.
    constexpr double holdSeconds = 3.0, decayAt48k = 0.9999, referenceRate = 48000.0;

    heldPeakSamples = (int) std::lround (holdSeconds * sampleRate);
    // At 96 kHz this is 0.9999 to the power 0.5, about 0.99995, so two samples fall as far as one
    // does at 48 kHz.
    heldPeakDecay = (float) std::pow (decayAt48k, referenceRate / sampleRate);
    reset();
}

void Meters::reset()
{
    readings.keyLevelMeter = 0.0f;
    readings.outputLevelMeter = 0.0f;
    readings.hysteresisPosition = 0.0f;
    readings.heldPeakLevel = 0.0f;
    readings.lastOverThresholdMs = 0.0f;
    heldPeakCountdown = 0;
    overThreshold = false;
    statisticsSampleCounter = overThresholdStartSample = 0;
}

void Meters::followLevels (const KeyLevels& levels, std::size_t size)
{
    constexpr float decay = 0.999f;

    float key = readings.keyLevelMeter, output = readings.outputLevelMeter, aGain = readings.aGainLevelMeter;
    float heldPeak = readings.heldPeakLevel;
    auto countdown = heldPeakCountdown;

    // Each meter has to wait for its own last value, so the processor can run all four side by side in one loop.
    for (std::size_t i = 0; i < size; ++i)
    {
        const auto level = levels.level[i];

        key = std::max (level, decay * key);
        aGain = std::max (aGainPeaks[i], decay * aGain);
        output = std::max (outputPeaks[i], decay * output);

        // A level equal to the held peak does not restart the hold.
        if (level > heldPeak)
        {
            heldPeak = level;
            countdown = heldPeakSamples;
        }
        else if (countdown > 0)
            --countdown;
        else
            heldPeak *= heldPeakDecay;
    }

    readings.keyLevelMeter = key;
    readings.outputLevelMeter = output;
    readings.aGainLevelMeter = aGain;
    readings.heldPeakLevel = heldPeak;
    heldPeakCountdown = countdown;
}

void Meters::timeStretchesOverThreshold (const KeyLevels& levels, std::size_t size, const BlockSettings& settings)
{
    const auto first = levels.afterInputGain.begin(), last = first + (std::ptrdiff_t) size;
    const auto crosses = [&] (float level) { return (level > settings.openLevel) != overThreshold; };
    std::int64_t lastStretch = 0;

    // Flipping overThreshold also flips what crosses() looks for, so the search goes on from the
    // same sample without finding it twice. With an open level of 0.5, a counter of 1000 and
    // levels 0.2, 0.6, 0.7, 0.3, a stretch runs from 1001 to 1003: 2 samples.
    for (auto at = std::find_if (first, last, crosses); at != last; at = std::find_if (at, last, crosses))
    {
        const auto sample = statisticsSampleCounter + (at - first);

        if (overThreshold)
            lastStretch = sample - overThresholdStartSample;
        else
            overThresholdStartSample = sample;

        overThreshold = ! overThreshold;
    }

    statisticsSampleCounter += (std::int64_t) size;

    if (lastStretch > 0)
        readings.lastOverThresholdMs = (float) lastStretch * 1000.0f / settings.sampleRate;
}

void Meters::placeInHysteresisBand (float level, const BlockSettings& settings)
{
    // The first test also keeps a width of 0 out of the division. With closeDb at -18 and
    // hysteresisDb at -6, a level of -15 dB gives 3 / 6 = 0.5.
    const auto isInOrAboveBand = settings.hysteresisDb < -0.001f && level > settings.closeLevel;

    readings.hysteresisPosition =
        isInOrAboveBand ? std::min ((toDecibels (level) - settings.closeDb) / -settings.hysteresisDb, 1.0f) : 0.0f;
}

} // namespace fendracor
