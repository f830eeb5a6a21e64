#pragma once

#include "Processor/PluginProcessor.h"

#include <optional>
#include <vector>

namespace fendracor
{

/** One channel of audio. */
using Signal = std::vector<float>;

Signal steady (float level, int numSamples);
Signal tone (double hz, float amplitude, int numSamples, double sampleRate = 48000.0);
Signal operator+ (Signal first, const Signal& second); ///< One after the other
float peakOf (const Signal& signal, size_t from = 0, size_t to = std::numeric_limits<size_t>::max());

/** A transport that a test can start and stop from any thread. */
struct Transport : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override;

    std::atomic<bool> playing { true };
};

/** What a state holds beside the parameters. A setting left empty keeps its value. */
struct SoundSettings
{
    std::optional<int> saturationMode {}, ambienceMode {};
    std::optional<float> ambienceWetLevel {};
    std::optional<bool> sidechainFilterBypass {}, sidechainHPFOnly {}, sidechainLPFOnly {};
    std::optional<float> sidechainHPFFreq {}, sidechainLPFFreq {}, sidechainGainDb {};
    std::optional<bool> autoBufferEnabled {}, autoDensityEnabled {};
    std::optional<int> currentBufferSize {}, currentDensity {}, currentTheme {};
};

/** A real processor in a pretend host: prepared, in stereo, with the transport rolling. */
struct Rig
{
    explicit Rig (double sampleRate = 48000.0, bool withSidechain = false);

    /** Deactivates and activates, as a host does to change the rate. */
    void prepare (double sampleRate);

    /** Sets a parameter in its own unit, as a host does. */
    void set (const juce::String& id, float value);
    void set (std::initializer_list<std::pair<const char*, float>> values);

    /** Every parameter at a normalised value within the span, as the seed picks them. */
    void randomiseParameters (int seed, juce::Range<float> span);

    /** Changes the settings given; the others keep their values. */
    void change (const SoundSettings& settings);

    /** What the parameter object, and so the host, holds. */
    float get (const juce::String& id) const;

    /** Plays the signal into both main channels, and the key into the sidechain. Returns the left output. */
    Signal play (const Signal& input, const Signal& key = {}, int blockSize = 512);

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& state);

    Transport transport;
    PluginProcessor processor;
};

/** A state as a host keeps it: this text, with a header that claims its true length unless told another. */
juce::MemoryBlock stateOf (const std::string& text, std::optional<int> claimedLength = {});

} // namespace fendracor
