/*
 * Makes test signals and runs them through a real processor as a host would. The constructor sets
 * up buses, play head and rate before the processor is prepared. After that, parameters go through
 * the host-facing calls, other settings go straight to the processor's fields and setters, and
 * play feeds the audio through in blocks. Settings and filter state last from one play to the next
 * unless the test changes or prepares the rig again.
 */
#include "Harness/Rig.h"

namespace fendracor
{

Signal steady (float level, int numSamples)
{
    // Parentheses choose the constructor that takes a count and a value; braces would ask for a
    // list of samples.
    return Signal ((size_t) numSamples, level);
}

Signal tone (double hz, float amplitude, int numSamples, double sampleRate)
{
    Signal signal;

    // The phase is worked out afresh from i, so rounding errors don't build up over a long tone.
    // It starts at zero.
    for (int i = 0; i < numSamples; ++i)
        signal.push_back (amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / sampleRate));

    return signal;
}

Signal operator+ (Signal first, const Signal& second)
{
    first.insert (first.end(), second.begin(), second.end());
    return first;
}

// The end is exclusive and cut to the signal's length. An empty span, or one that starts past the
// end, gives 0.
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
    // The bus layout has to be settled before prepareToPlay, which prepares the processor for the
    // channels it has.
    if (withSidechain)
        processor.enableAllBuses();

    processor.setPlayHead (&transport);
    // prepareToPlay doesn't store the rate and block size in the JUCE base class, so they are set
    // separately. 512 is the largest block the processor is told to expect, which also bounds the
    // block size to give play.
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
    // The id must exist, as getParameter returns null for an unknown one.
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void Rig::set (std::initializer_list<std::pair<const char*, float>> values)
{
    for (const auto& [id, value] : values)
        set (id, value);
}

void Rig::randomiseParameters (int seed, juce::Range<float> span)
{
    juce::Random random (seed);

    // One draw for each parameter in the processor's order, so a seed repeats its values only
    // while that order stays the same. With a span of 0.2 to 0.6, a draw of 0.5 gives 0.4.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (span.getStart() + span.getLength() * random.nextFloat());
}

void Rig::change (const SoundSettings& settings)
{
    // For settings that are plain assignments. An empty optional leaves the field untouched,
    // whereas one that holds false or 0 is written.
    const auto store = [] (auto& field, const auto& value)
    {
        if (value.has_value())
            field = *value;
    };

    // For settings that must go through a member function of the processor, given here as a
    // pointer to it.
    const auto pass = [this] (auto setter, const auto& value)
    {
        if (value.has_value())
            (processor.*setter) (*value);
    };

    store (processor.saturationMode, settings.saturationMode);

    // A new mode puts the wet level back to its default, so the level comes after.
    pass (&PluginProcessor::setAmbienceMode, settings.ambienceMode);
    store (processor.ambienceWetLevel, settings.ambienceWetLevel);
    store (processor.sidechainFilterBypass, settings.sidechainFilterBypass);
    store (processor.sidechainHPFOnly, settings.sidechainHPFOnly);
    store (processor.sidechainLPFOnly, settings.sidechainLPFOnly);
    pass (&PluginProcessor::setSidechainHPFFreq, settings.sidechainHPFFreq);
    pass (&PluginProcessor::setSidechainLPFFreq, settings.sidechainLPFFreq);
    store (processor.sidechainGainDb, settings.sidechainGainDb);
    store (processor.autoBufferEnabled, settings.autoBufferEnabled);
    store (processor.autoDensityEnabled, settings.autoDensityEnabled);
    store (processor.currentBufferSize, settings.currentBufferSize);
    store (processor.currentDensity, settings.currentDensity);
    store (processor.currentTheme, settings.currentTheme);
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
        // The last block may be shorter: 1200 samples in blocks of 512 give 512, 512 and 176.
        const auto size = std::min (blockSize, (int) (input.size() - start));
        juce::AudioBuffer<float> buffer (processor.getTotalNumInputChannels(), size);
        // A new AudioBuffer isn't zeroed, and the sidechain channels get no copy when the key is
        // empty.
        buffer.clear();

        // Channels past the main bus belong to the sidechain. A key that isn't empty must be at
        // least as long as the input, since size comes from the input alone.
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            if (const auto& source = channel < processor.getMainBusNumInputChannels() ? input : key; ! source.empty())
                buffer.copyFrom (channel, 0, &source[start], size);

        processor.processBlock (buffer, midi);
        // processBlock works in place, so channel 0 now holds the left output.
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

// Lays out the tag, a 4-byte length, the text and a closing zero that the length leaves out: "abc"
// takes 12 bytes and claims 3. Another claimed length changes the header only, so a test can build
// a state whose header is wrong.
juce::MemoryBlock stateOf (const std::string& text, std::optional<int> claimedLength)
{
    juce::MemoryOutputStream stream;
    stream << "VC2!";
    stream.writeInt (claimedLength.value_or ((int) text.size()));
    stream.write (text.c_str(), text.size() + 1);
    return stream.getMemoryBlock();
}

} // namespace fendracor
