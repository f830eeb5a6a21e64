/*
 * Derives the levels that drive the gate from the main input or the external key. The work happens
 * in place in one buffer, which holds first the rectified key, then the filtered and amplified
 * key, and finally the levels. In the sample-peak mode each sample is its own level; in the other
 * modes a whole chunk shares one. The filters and smoothing memories belong to one precision, but
 * the RMS window is shared through a reference and must outlive the detector.
 */
#pragma once

#include "Processor/Engine/InputCopies.h"
#include "Processor/Engine/KeyFilters.h"
#include "Processor/Engine/RmsWindow.h"

namespace fendracor
{

/** Turns the key signal into one level for each chunk: rectifier, filters, key gain, then peak or RMS.
    The RMS memory outlasts stops and changes of mode. Audio thread.
*/
template <typename Sample>
class KeyDetector
{
public:
    explicit KeyDetector (RmsWindow& windowOfBothPrecisions) : rmsWindow (windowOfBothPrecisions) {}

    void prepare (double sampleRate)
    {
        selfKeyFilters.prepare (sampleRate);
        extKeyFilters.prepare (sampleRate);
    }

    void process (const InputCopies<Sample>& inputs, std::size_t size, const BlockSettings& settings, KeyLevels& levels)
    {
        // The size may not exceed the storage; GateEngine turns longer blocks away before this
        // call.
        const auto key = std::span (keyStorage).first (size);
        rectify (settings.externalKey ? inputs.sidechainInputCopy : inputs.mainInputCopy, key);

        if (settings.keyFilter != KeyFilterType::none)
            filter (key, settings);

        const auto keyGain = (Sample) settings.keyGain;
        const auto inputGain = (Sample) settings.inputGain;

        if (! juce::exactlyEqual (keyGain, Sample (1)))
            for (auto& value : key)
                value *= keyGain;

        // From here on the key's storage holds the levels.
        if (! settings.stepsEverySample())
            for (std::size_t start = 0; start < size; start += BlockSettings::longChunk)
            {
                const auto chunk = key.subspan (start, std::min (BlockSettings::longChunk, size - start));
                // The whole chunk is overwritten with its level, so later stages can read it at
                // any sample.
                std::ranges::fill (chunk, levelOf (chunk, settings.detectionMode));
            }

        for (std::size_t i = 0; i < size; ++i)
        {
            const auto level = std::max (key[i], Sample()); // A filter can swing below zero.
            levels.level[i] = (float) level;
            // The key is taken from the input before its gain, so the gain is added here. An
            // external key gets it too.
            levels.afterInputGain[i] = (float) (level * inputGain);
        }
    }

private:
    struct DetectorMemory
    {
        // Separate memories let a mode resume from its own last values after another has been in
        // use.
        Sample mode3Level {}, mode4Peak {}, mode4Level {}, mode5Peak {}, mode5Level {};
    };

    static void rectify (const BusCopy<Sample>& source, std::span<Sample> key)
    {
        const auto channels = source.getChannels();

        if (channels.empty())
        {
            std::ranges::fill (key, Sample());
            return;
        }

        // Overwrites what the last block left in the storage; the other channels then only raise
        // it. Samples of -0.5 and 0.3 give 0.5.
        for (std::size_t i = 0; i < key.size(); ++i)
            key[i] = std::abs (channels[0][i]);

        for (const auto& channel : channels.subspan (1))
            for (std::size_t i = 0; i < key.size(); ++i)
                key[i] = std::max (key[i], std::abs (channel[i]));
    }

    void filter (std::span<Sample> key, const BlockSettings& settings)
    {
        // Two sets of filters keep the state of one key source out of the other when the source is
        // switched.
        auto& filters = settings.externalKey ? extKeyFilters : selfKeyFilters;
        filters.setFrequencies (settings.keyHighPassHz, settings.keyLowPassHz);

        const auto externalMakeUp = settings.keyFilter == KeyFilterType::bandPass ? 2.5f : 1.6f;
        const auto makeUp = (Sample) (settings.externalKey ? externalMakeUp : 1.0f);

        // The filters rest on digital silence, so their ringing cannot open the gate.
        for (auto& value : key)
            if (value > Sample())
                value = makeUp * filters.processSample (value, settings.keyFilter);
    }

    Sample levelOf (std::span<const Sample> chunk, int mode)
    {
        // Returns before the window is fed, so the RMS history stands still in this mode.
        if (mode == DetectionMode::chunkPeak)
            return std::ranges::max (chunk);

        for (const auto value : chunk)
            rmsWindow.push ((float) value);

        const auto rms = (Sample) rmsWindow.getRms();

        // Peak and smoothing take one step for each chunk, whatever its length. In silence the
        // held peak halves in about 34 chunks, or 29 ms at 48 kHz with full chunks; the 0.99 of
        // the slow mode takes about twice as long.
        if (mode == DetectionMode::mediumRms)
            return smooth (memory.mode4Level, holdPeak (memory.mode4Peak, rms, 0.98f), 0.9f);

        if (mode == DetectionMode::slowRms)
            return smooth (memory.mode5Level, holdPeak (memory.mode5Peak, rms, 0.99f), 0.95f);

        return smooth (memory.mode3Level, rms, 0.85f);
    }

    static Sample holdPeak (Sample& peak, Sample input, float decay)
    {
        return peak = input > peak ? input : (Sample) decay * peak;
    }

    static Sample smooth (Sample& level, Sample input, float inertia)
    {
        // With an inertia of 0.85, an input that jumps from 0 to 1 gives 0.15, then 0.2775.
        return level = (Sample) (1.0f - inertia) * input + (Sample) inertia * level;
    }

    RmsWindow& rmsWindow;
    DetectorMemory memory;
    KeyFilters<Sample> selfKeyFilters, extKeyFilters;
    BlockArray<Sample> keyStorage {};
};

} // namespace fendracor
