#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fendracor
{

/** The magnitudes of one analysed frame, with the rate that gives its bins their frequencies and the place of its
    end in the signal. The audio thread fills them, and hands them to the message thread through a TripleBuffer.
*/
struct Spectrum
{
    static constexpr int order = 10;
    static constexpr std::size_t frameSize = 1 << order, numBins = frameSize / 2;
    static constexpr double defaultSampleRate = 44100.0;

    using Bins = std::array<float, numBins>;

    Bins magnitudes {};
    double sampleRate = defaultSampleRate;
    std::uint64_t endSample = 0; ///< How many samples the signal had when the frame ended
};

} // namespace fendracor
