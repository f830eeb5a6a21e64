#include "Harness/Rig.h"

namespace fendracor
{

Signal steady (float level, int numSamples)
{
    return Signal ((size_t) numSamples, level);
}

Signal tone (double hz, float amplitude, int numSamples, double sampleRate)
{
    Signal signal;

    for (int i = 0; i < numSamples; ++i)
        signal.push_back (amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / sampleRate));

    return signal;
}

Signal operator+ (Signal first, const Signal& second)
{
    first.insert (first.end(), second.begin(), second.end());
    return first;
}

float peakOf (const Signal& signal, size_t from, size_t to)
{
    auto peak = 0.0f;

    for (auto i = from; i < std::min (to, signal.size()); ++i)
        peak = std::max (peak, std::abs (signal[i]));

    return peak;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Transport::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (playing);
    return position;
}

Rig::Rig (double sampleRate, bool withSidechain)
{
    if (withSidechain)
        processor.enableAllBuses();

    processor.setPlayHead (&transport);
    processor.setRateAndBufferSizeDetails (sampleRate, 512);
    processor.prepareToPlay (sampleRate, 512);
}

void Rig::prepare (double sampleRate)
{
    processor.releaseResources();
    processor.setRateAndBufferSizeDetails (sampleRate, 512);
    processor.prepareToPlay (sampleRate, 512);
}

void Rig::set (const juce::String& id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void Rig::set (std::initializer_list<std::pair<const char*, float>> values)
{
    for (const auto& [id, value] : values)
        set (id, value);
}

float Rig::get (const juce::String& id) const
{
    const auto* parameter = processor.parameters.getParameter (id);
    return parameter->convertFrom0to1 (parameter->getValue());
}

Signal Rig::play (const Signal& input, const Signal& key, int blockSize)
{
    Signal output;
    juce::MidiBuffer midi;

    for (size_t start = 0; start < input.size(); start += (size_t) blockSize)
    {
        const auto size = std::min (blockSize, (int) (input.size() - start));
        juce::AudioBuffer<float> buffer (processor.getTotalNumInputChannels(), size);
        buffer.clear();

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            if (const auto& source = channel < processor.getMainBusNumInputChannels() ? input : key; ! source.empty())
                buffer.copyFrom (channel, 0, &source[start], size);

        processor.processBlock (buffer, midi);
        output.insert (output.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + size);
    }

    return output;
}

juce::MemoryBlock Rig::saveState()
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void Rig::restoreState (const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), (int) state.getSize());
}

} // namespace fendracor
