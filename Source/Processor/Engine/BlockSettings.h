#pragma once

#include "Processor/Engine/Decibels.h"
#include "Processor/ProcessorFields.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

enum class KeyFilterType
{
    none,
    highPass,
    lowPass,
    bandPass
};

/** The filter that the key-filter flags choose: bypass wins over high-pass only, which wins over low-pass only.
    Any thread.
*/
KeyFilterType keyFilterInForce (const EngineControls& controls);

/** Every setting as one block sees it. Gains are linear. The stages read nothing else. */
struct BlockSettings
{
    float sampleRate = 44100.0f;
    bool hostIsPlaying = false;

    bool externalKey = false;
    KeyFilterType keyFilter = KeyFilterType::none;
    float keyHighPassHz = 20.0f, keyLowPassHz = 20000.0f, keyGain = 1.0f;
    int detectionMode = DetectionMode::samplePeak;

    float thresholdDb = 0.0f, hysteresisDb = 0.0f, rangeDb = 0.0f;
    float openDb = 0.0f, closeDb = 0.0f;       ///< The thresholds after knee and hysteresis
    float openLevel = 1.0f, closeLevel = 1.0f; ///< The same, for comparing with levels
    float attackMs = 1.0f, holdMs = 50.0f, releaseMs = 50.0f, curve = 0.0f;
    bool reverse = false;

    bool bypassed = false, mainOutput = true;
    float inputGain = 1.0f, outputGain = 1.0f, aGain = 1.0f, accentGain = 1.0f;
    bool saturates = false;
    float saturation = 0.0f;
    int ambienceMode = AmbienceMode::off;
    float ambienceWetLevel = 0.0f;

    /** The detector and the gate take one step for each chunk: a single sample, or this many. */
    static constexpr std::size_t longChunk = 40;
    bool stepsEverySample() const { return detectionMode == DetectionMode::samplePeak; }
};

/** Gathers the parameters and the controls into BlockSettings. Audio thread. */
class SettingsReader
{
public:
    SettingsReader (const juce::AudioProcessorValueTreeState& parameters, const EngineControls& controls);

    BlockSettings read (double sampleRate, bool hostIsPlaying);

private:
    void readKey (BlockSettings& settings);
    void readGate (BlockSettings& settings);
    void readOutput (BlockSettings& settings);

    using Value = const std::atomic<float>&;

    const EngineControls& controls;
    Value detect, threshold, knee, hysteresis, range, attack, hold, release, curve;
    Value bypass, mainOutput, inputGain, outputGain, actGain, accent, saturation;

    Cached<toGain> toKeyGain, toInputGain, toOutputGain, toAGain, toAccentGain;
    Cached<highestLevelNotAbove> toOpenLevel, toCloseLevel;
};

} // namespace fendracor
