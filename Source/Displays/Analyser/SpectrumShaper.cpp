/*
 * Turns a sample rate into a gain for each bin and a list of bin ranges, which the two apply
 * methods then use on magnitudes in place. Both tables hold for one rate only, so prepare() has to
 * run again when the rate changes.
 */
#include "Displays/Analyser/SpectrumShaper.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace fendracor
{
namespace
{

constexpr float unityTiltHz = 31.5f;

constexpr std::array bandCentresHz {
    31.5f,   35.4f,   39.7f,    44.5f,    50.0f,    56.1f,    63.0f,    70.7f,    79.4f,   89.1f,   100.0f,  112.2f,
    125.9f,  141.3f,  158.5f,   177.8f,   199.5f,   224.0f,   251.2f,   282.0f,   316.5f,  355.1f,  398.4f,  447.2f,
    501.9f,  563.2f,  632.0f,   709.1f,   795.8f,   893.0f,   1002.0f,  1124.0f,  1261.0f, 1415.0f, 1587.0f, 1781.0f,
    1999.0f, 2243.0f, 2517.0f,  2825.0f,  3170.0f,  3557.0f,  3992.0f,  4480.0f,  5027.0f, 5642.0f, 6332.0f, 7105.0f,
    7974.0f, 8949.0f, 10044.0f, 11272.0f, 12649.0f, 14195.0f, 15930.0f, 17878.0f, 20066.0f
};

} // namespace

void SpectrumShaper::prepare (double sampleRate)
{
    static_assert (bandCentresHz.size() == maxBands);

    // Bin 0 lies at 0 Hz, where the formula below would give a gain of 0 and wipe it out.
    tilt[0] = 1.0f;

    for (std::size_t bin = 1; bin < tilt.size(); ++bin)
        tilt[bin] = std::sqrt ((float) ((double) bin * sampleRate / Spectrum::frameSize) / unityTiltHz);

    const auto halfBand = std::pow (2.0f, 1.0f / 12.0f);
    const auto binOf = [sampleRate] (float hz) { return (std::size_t) (hz * Spectrum::frameSize / sampleRate); };

    numBands = 0;

    for (const auto centre : bandCentresHz)
    {
        // The centres ascend, so the first one above half the rate ends the list.
        if (centre > sampleRate / 2.0)
            break;

        const auto first = binOf (centre / halfBand);
        // The upper edge may pass the last bin: at 32000 Hz the band around 15930 Hz would reach
        // bin 540, so it stops at 511.
        const auto last = std::min (binOf (centre * halfBand), Spectrum::numBins - 1);
        bands[numBands++] = { first, last - first + 1 };
    }
}

void SpectrumShaper::applySpectralTilt (Spectrum::Bins& bins) const
{
    for (std::size_t bin = 0; bin < bins.size(); ++bin)
        bins[bin] *= tilt[bin];
}

void SpectrumShaper::applySixthOctaveSmoothing (Spectrum::Bins& bins) const
{
    // Entries past numBands may be left from an earlier rate. Bins above the last band keep their
    // values.
    for (const auto& [first, size] : std::span (bands).first (numBands))
    {
        const auto band = std::span (bins).subspan (first, size);
        std::ranges::fill (band, std::accumulate (band.begin(), band.end(), 0.0f) / (float) size);
    }
}

} // namespace fendracor
