/*
 * Decides whether a processor or an audio buffer still holds usable numbers, and says what is
 * wrong if not. The check of a processor gathers every fault before it answers, so one failure
 * shows all the values that went wrong together. The check of a buffer stops at the first bad
 * sample.
 */
#include "Robustness/Soundness.h"

namespace fendracor
{
namespace
{

// Both limits are included. NaN and the infinities fail whatever the limits are.
bool isWithin (float value, float low, float high)
{
    return std::isfinite (value) && value >= low && value <= high;
}

} // namespace

testing::AssertionResult isSound (const PluginProcessor& processor)
{
    juce::StringArray faults;

    for (const auto* parameter : processor.getParameters())
    {
        // The cast is unchecked: it relies on every parameter of the processor being a
        // RangedAudioParameter.
        const auto& ranged = *static_cast<const juce::RangedAudioParameter*> (parameter);
        const auto& range = ranged.getNormalisableRange();
        // The raw value is in the parameter's own units, while getValue() runs from 0 to 1, so
        // each needs its own limits. JUCE returns null for an ID that the tree does not know, so
        // each parameter must belong to it.
        const auto raw = processor.parameters.getRawParameterValue (ranged.paramID)->load();

        if (! isWithin (ranged.getValue(), 0.0f, 1.0f) || ! isWithin (raw, range.start, range.end))
            faults.add (ranged.paramID + " = " + juce::String (raw) + " (" + juce::String (ranged.getValue()) + ")");
    }

    const auto check = [&] (const char* name, float value, float low, float high)
    {
        if (! isWithin (value, low, high))
            faults.add (juce::String (name) + " = " + juce::String (value));
    };

    // With the largest float as the limit on both sides, a check asks only that the value is
    // finite.
    constexpr auto anything = std::numeric_limits<float>::max();
    check ("sidechainHPFHz", processor.sidechainHPFHz, -anything, anything);
    check ("sidechainLPFHz", processor.sidechainLPFHz, -anything, anything);
    check ("sidechainGainDb", processor.sidechainGainDb, -anything, anything);
    check ("ambienceWetLevel", processor.ambienceWetLevel, 0.0f, 1.0f);
    check ("currentFaderGain", processor.currentFaderGain, -anything, anything);
    check ("keyLevelMeter", processor.keyLevelMeter, -anything, anything);
    check ("outputLevelMeter", processor.outputLevelMeter, -anything, anything);
    check ("aGainLevelMeter", processor.aGainLevelMeter, -anything, anything);
    check ("heldPeakLevel", processor.heldPeakLevel, -anything, anything);
    check ("hysteresisPosition", processor.hysteresisPosition, -anything, anything);
    check ("lastOverThresholdMs", processor.lastOverThresholdMs, -anything, anything);
    // The indices 0, 1 and 2 are exact as floats, so the cast loses nothing here.
    check ("sidechainSourceIndex", (float) processor.sidechainSourceIndex.load(), 0.0f, 2.0f);

    if (faults.isEmpty())
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << faults.joinIntoString (", ");
}

// A buffer without channels or samples passes.
testing::AssertionResult isFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return testing::AssertionFailure()
                       << "sample " << i << " of channel " << channel << " is " << buffer.getSample (channel, i);

    return testing::AssertionSuccess();
}

} // namespace fendracor
