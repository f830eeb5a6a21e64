#pragma once

#include "Processor/Engine/Block.h"
#include "Processor/Engine/BlockSettings.h"

namespace fendracor
{

/** The fader's travel, from 0 to 1, at some progress of an attack or a release. A curve of 0 is a straight line. */
float sCurve (float progress, float curve);

/** The gate itself: moves a fader between 0 dB and the range through attack, hold and release. Audio thread.

        idle --level--> attack --time--> hold --time, or level if hold is 0--> release --time--> idle
                          ^-------------------------level---------------------------'
*/
class GateFader
{
public:
    enum class Stage
    {
        idle,
        attack,
        hold,
        release
    };

    /** Puts the gate at rest with its fader at a gain. */
    void reset (float gain);

    void process (const KeyLevels& levels, std::size_t size, const BlockSettings& settings, FaderTrack& track);

    Stage getStage() const { return stage; }
    float getGain() const { return currentGain; }

private:
    template <std::size_t chunkLength>
    void processChunks (const KeyLevels& levels, std::size_t size, BlockSettings settings, FaderTrack& track);

    void followReleaseTime (const BlockSettings& settings);
    void changeStage (float level, float chunkMs, const BlockSettings& settings);
    float advance (float level, float chunkMs, const BlockSettings& settings);
    float advanceAttack (float chunkMs, const BlockSettings& settings);
    float advanceRelease (float chunkMs, const BlockSettings& settings);
    float holdBoostDb (float level, const BlockSettings& settings);

    Stage stage = Stage::idle;
    float stageElapsedMs = 0.0f, holdElapsedMs = 0.0f;
    float releaseTimeMs = 0.0f;       ///< What the last block used
    float releaseGainMemoryDb = 0.0f; ///< The position of the last release chunk
    float currentGain = 1.0f;
    Cached<toGain> positionToGain;
};

} // namespace fendracor
