#pragma once

#include <array>
#include <cstddef>

namespace fendracor
{

/** The magnitudes of one analysed frame, with the rate that gives its bins their frequencies. The audio thread
    fills them, and hands them to the message thread through a TripleBuffer.
*/
struct Spectrum
{
    static constexpr int order = 10;
    static constexpr std::size_t frameSize = 1 << order, numBins = frameSize / 2;
    static constexpr double defaultSampleRate = 44100.0;

    using Bins = std::array<float, numBins>;

    Bins magnitudes {};
    double sampleRate = defaultSampleRate;
};

} // namespace fendracor
