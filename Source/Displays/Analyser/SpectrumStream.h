#pragma once

#include "Displays/Analyser/SpectrumShaper.h"
#include "Displays/Analyser/TripleBuffer.h"
#include "Processor/DisplayFeeds.h"

#include <juce_dsp/juce_dsp.h>

namespace fendracor
{

/** Cuts a signal into frames and analyses them on the audio thread, for the message thread to pick up. */
class SpectrumStream
{
public:
    //== Audio thread ==================================================================================================
    /** A new rate starts a new frame. A rate that is not a positive number is ignored. */
    void setSampleRate (double newRate);

    void push (Samples samples);

    //== Message thread ================================================================================================
    /** Frames are analysed only while they are wanted, which at first they are not. */
    void setWanted (bool shouldAnalyse) { isWanted = shouldAnalyse; }

    /** Moves on to the latest spectrum. False if there is no new one. */
    bool advance() { return spectra.advance(); }

    /** How many samples have been pushed, analysed or not. */
    std::uint64_t getNumPushed() const { return numPushed.load (std::memory_order_acquire); }

    const Spectrum& getSpectrum() const { return spectra.getCurrent(); }

private:
    void analyseFrame (std::uint64_t endSample);

    juce::dsp::FFT transform { Spectrum::order };
    juce::dsp::WindowingFunction<float> window { Spectrum::frameSize, juce::dsp::WindowingFunction<float>::hann, true };
    SpectrumShaper shaper;
    double sampleRate = Spectrum::defaultSampleRate;

    std::array<float, 2 * Spectrum::frameSize> frame {}; ///< The transform works in place, and needs the second half.
    std::size_t numCollected = 0;
    std::atomic<std::uint64_t> numPushed { 0 };

    std::atomic<bool> isWanted { false };
    TripleBuffer<Spectrum> spectra;
};

} // namespace fendracor
