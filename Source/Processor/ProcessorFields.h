#pragma once

#include <atomic>

// The values that the processor shares with the window and the audio thread besides its parameters, grouped by
// who writes them. Each is one atomic that any thread may read; no two need to change together.

namespace fendracor
{

/** What keys the gate. The values are those of the sidechainSource parameter. */
namespace SidechainSource
{
inline constexpr int self = 0, ext = 1, bus = 2;
}

namespace SaturationMode
{
inline constexpr int linear = 0, saturation = 1, overdrive = 2;
}

namespace AmbienceMode
{
inline constexpr int off = 0, smallRoom = 1, mediumRoom = 2;
}

/** The codes of currentDetectionMode for the steps 1 to 5 of the detect parameter. */
namespace DetectionMode
{
inline constexpr int samplePeak = 1, chunkPeak = 40, fastRms = 3, mediumRms = 4, slowRms = 5;

constexpr int forStep (int step)
{
    return step == 2 ? chunkPeak : step >= 1 && step <= 5 ? step : fastRms;
}
} // namespace DetectionMode

/** Settings that shape the sound. The engine reads them at the start of each block. */
struct EngineControls
{
    /** Mirrors the reverse parameter: set that instead. */
    std::atomic<bool> reverseMode { false };

    /** The key source, written together by PluginProcessor::updateSidechainSourceFlags. */
    std::atomic<bool> selfKeySolo { true }, extKeySolo { false }, busKeySolo { false };
    std::atomic<int> sidechainSourceIndex { SidechainSource::self };

    /** Bypass wins over high-pass only, which wins over low-pass only. With none set, both filters run. */
    std::atomic<bool> sidechainFilterBypass { true }, sidechainHPFOnly { false }, sidechainLPFOnly { false };
    std::atomic<float> sidechainHPFHz { 20.0f }, sidechainLPFHz { 20000.0f };
    std::atomic<float> sidechainGainDb { 0.0f };

    std::atomic<int> saturationMode { SaturationMode::linear };

    static constexpr float defaultAmbienceWetLevel = 0.15f;
    std::atomic<int> ambienceMode { AmbienceMode::off };
    std::atomic<float> ambienceWetLevel { defaultAmbienceWetLevel }; ///< 0 to 1

    /** The rate of the last accepted prepareToPlay. Unlike getSampleRate(), safe to read on any thread. */
    std::atomic<double> currentSampleRate { 44100.0 };
};

/** What the engine publishes at the end of each block. Levels are linear. */
struct EngineReadings
{
    std::atomic<float> currentFaderGain { 1.0f };
    std::atomic<int> currentDetectionMode { DetectionMode::samplePeak };

    std::atomic<float> keyLevelMeter { 0.0f }, outputLevelMeter { 0.0f }, aGainLevelMeter { 0.0f };
    std::atomic<float> heldPeakLevel { 0.0f };
    std::atomic<float> hysteresisPosition { 0.0f };  ///< 0 at the closing threshold, 1 at the opening one
    std::atomic<float> lastOverThresholdMs { 0.0f }; ///< The last completed stretch above the opening threshold

    /** Whether an external key is selected and connected, and whether it carries a signal. */
    std::atomic<bool> busExists { false }, hasValidBuffer { false };
};

/** What the window remembers in its processor while it is closed. None of it reaches the sound. */
struct ViewSettings
{
    std::atomic<int> waveformTimeWindow { 500 }; ///< Milliseconds
    std::atomic<int> sidePanelSection { 0 };
    std::atomic<int> oversamplingFactor { 1 };
    std::atomic<bool> sidechainSoloMode { false };
    std::atomic<bool> envButtonState { false }, faderButtonState { false }, faderIsAdvanced { false };

    // These are saved with the project.
    std::atomic<bool> autoBufferEnabled { true }, autoDensityEnabled { true };
    std::atomic<int> currentBufferSize { 256 }, currentDensity { 1 }, currentTheme { 0 };
};

} // namespace fendracor
