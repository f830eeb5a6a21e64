/*
 * Turns the detector's levels into a fader track, one step for each chunk. In each step
 * changeStage looks at the level, advance finds the position in decibels for the stage, and
 * approach moves the audible gain towards it without clicks. Stage, elapsed times and current gain
 * carry over from block to block, so a block boundary does not disturb an attack or a release.
 */
#include "Processor/Engine/GateFader.h"

namespace fendracor
{
namespace
{

constexpr float maxHoldBoostDb = 2.0f;
constexpr float holdBoostPerDb = 0.1f;
constexpr float maxReleaseJumpDb = 10.0f;

/** Small steps are taken at once; large ones, which would click, are approached by 2 % for each chunk. */
float approach (float current, float target)
{
    constexpr float largestStep = 0.05f, inertia = 0.98f;

    // Going from 0 to 1 gives 0.02, then 0.0396, and so on. After about 150 chunks the gap is
    // below 0.05 and the target is taken exactly.
    if (std::abs (target - current) <= largestStep)
        return target;

    const auto next = (1.0f - inertia) * target + inertia * current;
    // Values above 1 are legitimate, since the hold boost of up to 2 dB is a gain of about 1.26.
    // Outside 0 to 2 the step is dropped and the current gain is kept, limited to 0 to 1.
    return next >= 0.0f && next <= 2.0f ? next : std::clamp (current, 0.0f, 1.0f);
}

/** The fader's travel, from 0 to 1, at some progress of an attack or a release. A curve of 0 is a straight line. */
float sCurve (float progress, float curve)
{
    const auto s = std::min (progress, 1.0f);

    if (std::abs (curve) < 0.001f)
        return s;

    // The cubic from 0 to 1 that has this slope at both ends.
    const auto slope = 1.0f - curve / 12.0f;
    // The coefficients add up to 1, so the end is met for any slope, and halfway the travel is
    // always 0.5. A curve of 12 would give slope 0 and 3s² - 2s³, which is 0.156 at a quarter of
    // the time.
    return (3.0f - 3.0f * slope) * s * s + (2.0f * slope - 2.0f) * s * s * s + slope * s;
}

/** While the level stays above the threshold, the fader rises a little above where it would rest. */
float holdBoostDb (float level, const BlockSettings& settings)
{
    if (level <= settings.openLevel)
        return 0.0f;

    // A level 5 dB over the threshold adds 0.5 dB; from 20 dB over, the boost stays at 2 dB.
    return std::min (maxHoldBoostDb, holdBoostPerDb * (toDecibels (level) - settings.openDb));
}

} // namespace

void GateFader::reset (float gain)
{
    stage = Stage::idle;
    stageElapsedMs = holdElapsedMs = 0.0f;
    currentGain = gain;
}

void GateFader::process (const KeyLevels& levels, std::size_t size, const BlockSettings& settings, FaderTrack& track)
{
    // Must come before the chunks, because advanceRelease divides by the release time stored here.
    followReleaseTime (settings);

    if (settings.stepsEverySample())
        processChunks<1> (levels, size, settings, track);
    else
        processChunks<BlockSettings::longChunk> (levels, size, settings, track);
}

template <std::size_t chunkLength>
void GateFader::processChunks (const KeyLevels& levels, std::size_t size, BlockSettings settings, FaderTrack& track)
{
    const auto msPerSample = 1000.0f / settings.sampleRate;

    for (std::size_t start = 0; start < size; start += chunkLength)
    {
        const auto length = std::min (chunkLength, size - start);
        // The last chunk may be shorter, and counting its real length keeps the stage times right:
        // 100 samples make steps of 40, 40 and 20.
        const auto chunkMs = (float) length * msPerSample;
        // The detector cuts the block at the same places and fills each chunk with one level, so
        // the first sample speaks for all.
        const auto level = levels.afterInputGain[start];

        changeStage (level, chunkMs, settings);
        // Read between the two calls because advance may turn attack into hold; the chunk that
        // completes the attack still gets the accent.
        const auto accentGain = stage == Stage::attack ? settings.accentGain : 1.0f;
        const auto positionDb = advance (level, chunkMs, settings);
        const auto targetGain = positionToGain (positionDb);
        const auto gain = currentGain = approach (currentGain, targetGain);

        for (auto i = start; i < start + length; ++i)
        {
            track.positionDb[i] = positionDb;
            track.targetGain[i] = targetGain;
            track.gain[i] = gain;
            track.accentGain[i] = accentGain;
        }
    }
}

/** A release that is made longer or shorter during playback goes on from the same point of its course. */
void GateFader::followReleaseTime (const BlockSettings& settings)
{
    if (stage == Stage::release && settings.hostIsPlaying && ! juce::exactlyEqual (settings.releaseMs, releaseTimeMs))
        stageElapsedMs = stageElapsedMs / releaseTimeMs * settings.releaseMs;

    releaseTimeMs = settings.releaseMs;
}

inline void GateFader::changeStage (float level, float chunkMs, const BlockSettings& settings)
{
    if (stage == Stage::hold)
    {
        holdElapsedMs += chunkMs;

        // A hold time above 0 runs out whatever the level does. If the level is still above the
        // opening threshold, the next chunk starts a new attack.
        if (settings.holdMs > 0.0f ? holdElapsedMs >= settings.holdMs : level <= settings.closeLevel)
        {
            stage = Stage::release;
            stageElapsedMs = 0.0f;
        }
    }
    else if (stage != Stage::attack && level > settings.openLevel)
    {
        stage = Stage::attack;
        stageElapsedMs = 0.0f;
    }
}

/** Returns the fader's position in decibels. */
inline float GateFader::advance (float level, float chunkMs, const BlockSettings& settings)
{
    switch (stage)
    {
        case Stage::attack: return advanceAttack (chunkMs, settings);
        case Stage::hold: return (settings.reverse ? settings.rangeDb : 0.0f) + holdBoostDb (level, settings);
        case Stage::release: return advanceRelease (chunkMs, settings);
        case Stage::idle: break;
    }

    return settings.reverse ? 0.0f : settings.rangeDb;
}

inline float GateFader::advanceAttack (float chunkMs, const BlockSettings& settings)
{
    stageElapsedMs += chunkMs;
    const auto progress = stageElapsedMs / settings.attackMs;

    if (progress >= 1.0f)
    {
        stage = Stage::hold;
        holdElapsedMs = 0.0f;
        return settings.reverse ? settings.rangeDb : 0.0f;
    }

    const auto travel = sCurve (progress, settings.curve);
    // With a range of -40 dB and a travel of 0.25, the position is -30 dB, or -10 dB in reverse.
    return settings.rangeDb * (settings.reverse ? travel : 1.0f - travel);
}

inline float GateFader::advanceRelease (float chunkMs, const BlockSettings& settings)
{
    stageElapsedMs += chunkMs;
    const auto progress = stageElapsedMs / releaseTimeMs;

    if (progress >= 1.0f)
    {
        stage = Stage::idle;
        releaseGainMemoryDb = 0.0f;
        return settings.reverse ? 0.0f : settings.rangeDb;
    }

    const auto travel = sCurve (progress, settings.curve);
    auto positionDb = settings.rangeDb * (settings.reverse ? 1.0f - travel : travel);

    // A jump of more than 10 dB from the last release position is cut to a tenth: from 0 dB
    // towards -20 dB gives -2 dB, then -3.8 dB if the aim stays there.
    if (std::abs (positionDb - releaseGainMemoryDb) > maxReleaseJumpDb)
        positionDb = 0.1f * positionDb + 0.9f * releaseGainMemoryDb;

    return releaseGainMemoryDb = positionDb;
}

} // namespace fendracor
