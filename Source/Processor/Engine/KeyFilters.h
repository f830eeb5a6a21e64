#pragma once

#include "Processor/Engine/BlockSettings.h"

#include <juce_dsp/juce_dsp.h>

namespace fendracor
{

/** The Butterworth high-pass and low-pass in the key's path.

    The audio thread designs them itself, into coefficients that it already owns, so nothing is handed over.
*/
template <typename Sample>
class KeyFilters
{
public:
    KeyFilters() { prepare (44100.0); }

    void prepare (double newSampleRate)
    {
        sampleRate = newSampleRate;
        design();
        highPass.reset();
        lowPass.reset();
    }

    /** The filters keep their state. */
    void setFrequencies (float newHighPassHz, float newLowPassHz)
    {
        if (juce::exactlyEqual (newHighPassHz, highPassHz) && juce::exactlyEqual (newLowPassHz, lowPassHz))
            return;

        highPassHz = newHighPassHz;
        lowPassHz = newLowPassHz;
        design();
    }

    Sample processSample (Sample key, KeyFilterType type)
    {
        if (type != KeyFilterType::lowPass)
            key = highPass.processSample (key);

        return type != KeyFilterType::highPass ? lowPass.processSample (key) : key;
    }

private:
    void design()
    {
        using Design = juce::dsp::IIR::ArrayCoefficients<Sample>;
        *highPass.coefficients = Design::makeHighPass (sampleRate, designable (highPassHz));
        *lowPass.coefficients = Design::makeLowPass (sampleRate, designable (lowPassHz));
    }

    /** At 0 Hz, and from half the sample rate upwards, there is no stable design. */
    Sample designable (float hz) const { return (Sample) std::min (std::max (1.0, (double) hz), 0.499 * sampleRate); }

    juce::dsp::IIR::Filter<Sample> highPass, lowPass;
    double sampleRate = 0.0;
    float highPassHz = 20.0f, lowPassHz = 20000.0f;
};

} // namespace fendracor
