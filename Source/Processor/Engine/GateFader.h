#pragma once

#include "Processor/Engine/Block.h"
#include "Processor/Engine/BlockSettings.h"

namespace fendracor
{

/** The gate itself: moves a fader between 0 dB and the range through attack, hold and release. Audio thread.

        idle --level--> attack --time--> hold --time, or level if hold is 0--> release --time--> idle
                          ^-------------------------level---------------------------'
*/
class GateFader
{
public:
    /** Puts the gate at rest with its fader at a gain. */
    void reset (float gain);

    void process (const KeyLevels& levels, std::size_t size, const BlockSettings& settings, FaderTrack& track);

    float getGain() const { return currentGain; }

private:
    enum class Stage
    {
        idle,
        attack,
        hold,
        release
    };

    template <std::size_t chunkLength>
    void processChunks (const KeyLevels& levels, std::size_t size, BlockSettings settings, FaderTrack& track);

    void followReleaseTime (const BlockSettings& settings);
    void changeStage (float level, float chunkMs, const BlockSettings& settings);
    float advance (float level, float chunkMs, const BlockSettings& settings);
    float advanceAttack (float chunkMs, const BlockSettings& settings);
    float advanceRelease (float chunkMs, const BlockSettings& settings);

    Stage stage = Stage::idle;
    float stageElapsedMs = 0.0f, holdElapsedMs = 0.0f;
    float releaseTimeMs = 0.0f;       ///< What the last block used
    float releaseGainMemoryDb = 0.0f; ///< The position of the last release chunk
    float currentGain = 1.0f;
    Cached<toGain> positionToGain;
};

} // namespace fendracor
