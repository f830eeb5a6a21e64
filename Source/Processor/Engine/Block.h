#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

// The shapes in which audio passes from one stage of the engine to the next, on the audio thread.

namespace fendracor
{

inline constexpr std::size_t maxBlockSize = 8192;
inline constexpr std::size_t maxChannelsPerBus = 2;

/** Room for one value per sample of the longest block, whatever length the host announced. */
template <typename Value>
using BlockArray = std::array<Value, maxBlockSize>;

/** The host's buffer, by bus. The main channels are input and output at once. */
template <typename Sample>
struct HostBlock
{
    std::span<Sample*const> main, sidechain;
    std::size_t size = 0;
};

/** What the detector heard. Every sample of a chunk holds the chunk's value. */
struct KeyLevels
{
    BlockArray<float> level;          ///< What the meters show
    BlockArray<float> afterInputGain; ///< What the gate compares with its thresholds
};

/** What the fader did. Every sample of a chunk holds the chunk's value. */
struct FaderTrack
{
    BlockArray<float> positionDb;
    BlockArray<float> targetGain; ///< The position as a gain
    BlockArray<float> gain;       ///< The smoothed gain that is applied
    BlockArray<float> accentGain; ///< The accent during an attack, and 1 otherwise
};

/** NaN, infinity and magnitudes that the gains could overflow count as silence, so that no memory keeps them. */
template <typename Sample>
Sample finiteOrZero (Sample sample)
{
    return std::abs (sample) <= Sample (1.0e15) ? sample : Sample();
}

} // namespace fendracor
