#pragma once

#include "Displays/Analyser/Spectrum.h"

namespace fendracor
{

/** Makes raw magnitudes look the way they sound. Nothing here allocates, so the audio thread may prepare it too. */
class SpectrumShaper
{
public:
    SpectrumShaper() { prepare (Spectrum::defaultSampleRate); }

    /** The rate must be above zero. */
    void prepare (double sampleRate);

    /** A rise of 3 dB per octave, which shows pink noise as flat. */
    void applySpectralTilt (Spectrum::Bins& bins) const;

    /** Gives each band its mean. Bands go upwards, so a bin in two of them carries the lower mean into the upper. */
    void applySixthOctaveSmoothing (Spectrum::Bins& bins) const;

private:
    struct Band
    {
        std::size_t first = 0, size = 0;
    };

    static constexpr std::size_t maxBands = 57;

    Spectrum::Bins tilt {};
    std::array<Band, maxBands> bands {};
    std::size_t numBands = 0;
};

} // namespace fendracor
