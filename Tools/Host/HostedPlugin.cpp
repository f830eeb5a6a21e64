/*
 * Runs the plug-in bundle on a looping clip, with an optional second clip as its sidechain. The
 * constructor loads the bundle and fixes the channel layout, then programs and parameters are set,
 * and activate prepares the plug-in for audio. After that, process cuts each request into blocks,
 * and render uses it for one pass of the loop. The count of samples played ties these together: it
 * picks the place in the clip and is also the position reported to the plug-in.
 */
#include "Host/HostedPlugin.h"

#include <charconv>

namespace fendracor::host
{
namespace
{

std::unique_ptr<juce::AudioPluginInstance> loadBundle (double sampleRate)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, FENDRACOR_BUNDLE);

    // This stands if no plug-in is found; a failed creation puts its own reason here.
    juce::String reason = "it holds no plug-in";

    if (! types.isEmpty())
        if (auto instance =
                format.createInstanceFromDescription (*types[0], sampleRate, HostedPlugin::blockSize, reason))
            return instance;

    throw Error ("cannot load " FENDRACOR_BUNDLE ": " + reason);
}

juce::AudioChannelSet channelsOf (const Clip& clip)
{
    return juce::AudioChannelSet::canonicalChannelSet (clip.samples.getNumChannels());
}

std::optional<float> toNumber (const juce::String& text)
{
    // from_chars does not accept a leading plus. It ignores the locale, so the decimal sign is
    // always a point.
    const auto digits = text.trimCharactersAtStart ("+").toStdString();
    auto number = 0.0f;
    const auto [end, error] = std::from_chars (digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up, so a number followed by a unit does not count as one.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional (number) : std::nullopt;
}

/** The place of a text in a list, given as itself or as that place. */
int indexIn (const juce::StringArray& list, const juce::String& text)
{
    // With the items Soft and Hard, both "hard" and "1" give 1. The first item that matches either
    // way wins.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].equalsIgnoreCase (text) || text == juce::String (i))
            return i;

    return -1;
}

float normalise (const juce::AudioProcessorParameter& parameter, const juce::String& id, const juce::String& value)
{
    const auto textAt = [&] (float position) { return parameter.getText (position, 64); };
    // The parameter's own text at both ends tells its kind: two plain numbers mean a numeric
    // range, anything else a list of choices.
    const auto min = toNumber (textAt (0.0f)), max = toNumber (textAt (1.0f));

    if (min.has_value() && max.has_value())
    {
        // The value is placed linearly between the ends: from -60 to 0, -15 becomes 0.75. A NaN
        // fails the comparisons and is refused.
        if (const auto number = toNumber (value); number.has_value() && *number >= *min && *number <= *max)
            return (*number - *min) / (*max - *min);

        throw Error (id + " takes a number from " + juce::String (*min) + " to " + juce::String (*max) + ", not "
                     + value.quoted());
    }

    // The steps are spread evenly from 0 to 1, so three choices lie at 0, 0.5 and 1.
    const auto lastStep = parameter.getNumSteps() - 1;
    juce::StringArray choices;

    for (int step = 0; step <= lastStep; ++step)
        choices.add (textAt ((float) step / (float) lastStep));

    if (const auto index = indexIn (choices, value); index >= 0)
        return (float) index / (float) lastStep;

    throw Error (id + " takes one of " + choices.joinIntoString (", ") + ", not " + value.quoted());
}

} // namespace

HostedPlugin::HostedPlugin (Clip clipToLoop, std::optional<Clip> keyToLoop)
    : clip (std::move (clipToLoop)), key (std::move (keyToLoop))
{
    // Both clips are read at the same sample position, so different rates would let them drift
    // apart.
    if (key.has_value() && ! juce::exactlyEqual (key->sampleRate, clip.sampleRate))
        throw Error ("the sidechain file must have the sample rate of the input");

    instance = loadBundle (clip.sampleRate);
    const auto sidechain = key.has_value() ? channelsOf (*key) : juce::AudioChannelSet::disabled();

    // The output has the clip's channels, and the key's channels follow the clip's among the
    // inputs. process relies on this order.
    if (! instance->setBusesLayout ({ { channelsOf (clip), sidechain }, { channelsOf (clip) } }))
        throw Error ("the plug-in refused the files' channels");

    instance->setPlayHead (this);
}

HostedPlugin::~HostedPlugin()
{
    instance->releaseResources();
}

void HostedPlugin::selectProgram (const juce::String& program)
{
    juce::StringArray names;

    for (int i = 0; i < instance->getNumPrograms(); ++i)
        names.add (instance->getProgramName (i));

    const auto index = indexIn (names, program);

    if (index < 0)
        throw Error ("there is no program " + program.quoted() + "; there are: " + names.joinIntoString (", "));

    instance->setCurrentProgram (index);
}

// The mask clears the sign bit, since a hash can be negative.
juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& id) const
{
    // VST3 knows parameters by number, and JUCE's wrapper makes each number from the ID's hash.
    const juce::String number (id.hashCode() & 0x7fffffff);

    for (int i = 0; i < instance->getParameters().size(); ++i)
        if (auto* parameter = instance->getHostedParameter (i); parameter->getParameterID() == number)
            return *parameter;

    throw Error ("there is no parameter " + id.quoted());
}

void HostedPlugin::setParameter (const juce::String& id, const juce::String& value)
{
    auto& parameter = getParameter (id);
    parameter.setValue (normalise (parameter, id, value));
}

void HostedPlugin::activate()
{
    // Sized once for the largest block, so that process can borrow this memory instead of
    // allocating its own.
    block.setSize (instance->getTotalNumInputChannels(), blockSize);
    instance->prepareToPlay (clip.sampleRate, blockSize);
}

void HostedPlugin::process (const juce::AudioSourceChannelInfo& output)
{
    const auto numMain = clip.samples.getNumChannels();
    juce::MidiBuffer midi;

    for (int done = 0; done < output.numSamples;)
    {
        const auto position = (int) (samplesPlayed % clip.samples.getNumSamples());
        // A block also ends where the clip does. With a clip of 1300 samples, a request for 1000
        // from position 1000 runs as 300, 512 and 188.
        const auto size = std::min ({ blockSize, output.numSamples - done, clip.samples.getNumSamples() - position });
        juce::AudioBuffer<float> buses (block.getArrayOfWritePointers(), block.getNumChannels(), size);
        buses.clear();

        // A key that is shorter than the clip is followed by silence. A stopped track plays silence.
        for (int channel = 0; channel < buses.getNumChannels() && playing; ++channel)
        {
            // Channels beyond the clip's exist only if the constructor enabled the sidechain, so
            // the key is present whenever it is read.
            const auto& source = channel < numMain ? clip.samples : key->samples;

            if (const auto available = std::min (size, source.getNumSamples() - position); available > 0)
                buses.copyFrom (channel, 0, source, channel < numMain ? channel : channel - numMain, position,
                                available);
        }

        // This runs while stopped too, so the plug-in keeps receiving blocks of silence. The
        // result replaces the input in the same buffer.
        instance->processBlock (buses, midi);

        // The remainder repeats the clip's channels, so a mono clip reaches both sides of a stereo
        // output.
        for (int channel = 0; channel < output.buffer->getNumChannels(); ++channel)
            output.buffer->copyFrom (channel, output.startSample + done, buses, channel % numMain, 0, size);

        done += size;
        // The count holds still while stopped and does not wrap with the clip, so the plug-in sees
        // time run on across loops.
        samplesPlayed += playing ? size : 0;
    }
}

Clip HostedPlugin::render()
{
    // The copy only supplies the size; process overwrites its samples. Needs activate first, and
    // starts wherever earlier audio ended.
    auto result = clip;
    process (juce::AudioSourceChannelInfo (result.samples));
    return result;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostedPlugin::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (playing);
    // The count moves on only after processBlock, so during a block this is the position of its
    // first sample.
    position.setTimeInSamples (samplesPlayed);
    return position;
}

} // namespace fendracor::host
