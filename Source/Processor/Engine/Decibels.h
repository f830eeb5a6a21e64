#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>

// Logarithms and powers are the engine's main cost, so it takes them only when their argument has changed.
// The functions serve any thread; a Cached belongs to the one thread that calls it.

namespace fendracor
{

inline float toGain (float decibels)
{
    return juce::Decibels::decibelsToGain (decibels);
}

inline float toDecibels (float gain)
{
    return juce::Decibels::gainToDecibels (gain);
}

/** The highest level that toDecibels does not put above a threshold.

    Comparing a level with this decides exactly as comparing their decibels would, to the last bit, which
    toGain (thresholdDb) would not. Positive floats are ordered as their bits are, so those can be bisected.
*/
inline float highestLevelNotAbove (float thresholdDb)
{
    auto notAbove = std::bit_cast<std::uint32_t> (0.0f);
    auto above = std::bit_cast<std::uint32_t> (std::numeric_limits<float>::max());

    while (above - notAbove > 1)
    {
        const auto middle = std::midpoint (notAbove, above);
        (toDecibels (std::bit_cast<float> (middle)) > thresholdDb ? above : notAbove) = middle;
    }

    return std::bit_cast<float> (notAbove);
}

/** A function that remembers its last result. */
template <float (*function) (float)>
class Cached
{
public:
    float operator() (float argument)
    {
        if (! juce::exactlyEqual (argument, lastArgument))
        {
            lastArgument = argument;
            lastResult = function (argument);
        }

        return lastResult;
    }

private:
    float lastArgument = 0.0f;
    float lastResult = function (0.0f);
};

} // namespace fendracor
