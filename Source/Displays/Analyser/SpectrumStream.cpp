/*
 * Collects pushed samples into frames of fixed size and turns a completed frame into a tilted,
 * smoothed spectrum, which goes out through the triple buffer. Samples are collected and counted
 * even while no spectra are wanted, so the position in the signal stays right.
 */
#include "Displays/Analyser/SpectrumStream.h"

namespace fendracor
{

void SpectrumStream::setSampleRate (double newRate)
{
    if (juce::exactlyEqual (newRate, sampleRate) || ! std::isfinite (newRate) || newRate <= 0.0)
        return;

    sampleRate = newRate;
    shaper.prepare (sampleRate);
    // Drops the partial frame, which would otherwise mix samples of two rates.
    numCollected = 0;
}

void SpectrumStream::push (Samples samples)
{
    auto position = numPushed.load (std::memory_order_relaxed);

    while (! samples.empty())
    {
        // With an empty frame, 1500 samples split into 1024, which complete it, and 476, which
        // begin the next.
        const auto count = std::min (samples.size(), Spectrum::frameSize - numCollected);
        std::copy_n (samples.data(), count, frame.data() + numCollected);
        samples = samples.subspan (count);
        numCollected = (numCollected + count) % Spectrum::frameSize;
        position += count;

        // Only the latest spectrum is ever read, so of a long block only the last whole frame counts.
        if (numCollected == 0 && samples.size() < Spectrum::frameSize && isWanted)
            analyseFrame (position);
    }

    numPushed.store (position, std::memory_order_release);
}

void SpectrumStream::analyseFrame (std::uint64_t endSample)
{
    // Windowing and transform overwrite the frame, which is harmless as its samples are all used
    // and collecting restarts at 0.
    window.multiplyWithWindowingTable (frame.data(), Spectrum::frameSize);
    transform.performFrequencyOnlyForwardTransform (frame.data(), true);

    auto& spectrum = spectra.getDraft();
    spectrum.sampleRate = sampleRate;
    spectrum.endSample = endSample;
    std::copy_n (frame.begin(), Spectrum::numBins, spectrum.magnitudes.begin());
    shaper.applySpectralTilt (spectrum.magnitudes);
    shaper.applySixthOctaveSmoothing (spectrum.magnitudes);
    spectra.publish();
}

} // namespace fendracor
