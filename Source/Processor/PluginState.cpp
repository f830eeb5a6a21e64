/*
 * Converts an instance to and from the block of bytes that a host stores. Two visitor functions
 * list the settings that are not parameters, and both saving and restoring walk these lists, so a
 * setting added there is written and read alike. Parameters become child elements, settings become
 * attributes of the root. Restoring decodes and checks the bytes before its first write, then sets
 * the parameters, then the settings.
 */
#include "Processor/PluginState.h"

#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

constexpr auto parameterTag = "PARAM", idAttribute = "id", valueAttribute = "value";

/** The settings that every state holds: name, field, and the value for a state that lacks it. */
template <typename Processor, typename Visit>
void visitFixedSettings (Processor& processor, Visit visit)
{
    // The type of the fallback selects the readAttribute overload in restoreState: true reads a
    // switch, 512 a whole number. These fallbacks need not match the fields' initial values:
    // currentBufferSize starts at 256 in a new instance, but a state without it sets 512.
    visit ("autoBufferEnabled", processor.autoBufferEnabled, true);
    visit ("autoDensityEnabled", processor.autoDensityEnabled, true);
    visit ("currentBufferSize", processor.currentBufferSize, 512);
    visit ("currentDensity", processor.currentDensity, 1);
    visit ("currentDetectionMode", processor.currentDetectionMode, 2);
    visit ("currentTheme", processor.currentTheme, 1);
}

/** The settings that a state holds only when they are not at their default: name, field, default, limits. */
template <typename Processor, typename Visit>
void visitSoundSettings (Processor& processor, Visit visit)
{
    // A value left out of a state comes back as the default found here, so a new initial value in
    // EngineControls also changes what existing states restore to. An ambienceWetLevel of 0.15 is
    // not written; if the default became 0.2, that state would restore 0.2.
    const EngineControls initial;

    visit ("saturationMode", processor.saturationMode, initial.saturationMode.load());
    visit ("ambienceMode", processor.ambienceMode, initial.ambienceMode.load());
    visit ("ambienceWetLevel", processor.ambienceWetLevel, initial.ambienceWetLevel.load(), 0.0f, 1.0f);
    visit ("sidechainFilterBypass", processor.sidechainFilterBypass, initial.sidechainFilterBypass.load());
    visit ("sidechainHPFOnly", processor.sidechainHPFOnly, initial.sidechainHPFOnly.load());
    visit ("sidechainLPFOnly", processor.sidechainLPFOnly, initial.sidechainLPFOnly.load());
    visit ("sidechainHPFHz", processor.sidechainHPFHz, initial.sidechainHPFHz.load(), 0.0f, 1.0e6f);
    visit ("sidechainLPFHz", processor.sidechainLPFHz, initial.sidechainLPFHz.load(), 0.0f, 1.0e6f);
    visit ("sidechainGainDb", processor.sidechainGainDb, initial.sidechainGainDb.load(), -100.0f, 60.0f);
}

bool readAttribute (const juce::XmlElement& xml, const char* name, bool fallback)
{
    return xml.getBoolAttribute (name, fallback);
}

/** A number that is missing, or is no finite number, takes the fallback. */
double readNumberAttribute (const juce::XmlElement& xml, const char* name, double fallback, double min, double max)
{
    return std::clamp (readNumber (xml.getStringAttribute (name)).value_or (fallback), min, max);
}

int readAttribute (const juce::XmlElement& xml, const char* name, int fallback)
{
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so after the clamp the cast cannot overflow: 3000000000
    // comes out as 2147483647.
    return (int) readNumberAttribute (xml, name, fallback, Limits::min(), Limits::max());
}

float readAttribute (const juce::XmlElement& xml, const char* name, float fallback, float min, float max)
{
    return (float) readNumberAttribute (xml, name, fallback, min, max);
}

/** Undoes AudioProcessor::copyXmlToBinary. JUCE's own counterpart would parse a text of any depth. */
std::unique_ptr<juce::XmlElement> decode (std::string_view bytes)
{
    constexpr std::string_view magic = "VC2!";
    constexpr size_t headerSize = 8;

    if (bytes.size() <= headerSize || ! bytes.starts_with (magic))
        return nullptr;

    // The stored length is only an upper limit. A negative one becomes 0 instead of a huge size_t,
    // and substr stops at the end of the block, so 100 bytes that claim 500 of text yield 92.
    const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (bytes.data() + magic.size());
    const auto text = bytes.substr (headerSize, (size_t) std::max (length, 0));
    return parseXmlSafely (text.substr (0, text.find ('\0')));
}

// Not a gesture: a host that is writing automation must not record the opening of a project.
void restoreParameter (juce::RangedAudioParameter& parameter, const juce::XmlElement& element)
{
    const auto current = parameter.convertFrom0to1 (parameter.getValue());
    // An element without a value resets the parameter to its default, while one whose value is no
    // number leaves it as it is. A readable number is limited to the range: with 0 to 10, a stored
    // 12 becomes 10.
    const auto fallback =
        element.hasAttribute (valueAttribute) ? current : parameter.convertFrom0to1 (parameter.getDefaultValue());
    const auto& range = parameter.getNormalisableRange();
    const auto normalised =
        parameter.convertTo0to1 (readAttribute (element, valueAttribute, fallback, range.start, range.end));

    if (! juce::exactlyEqual (normalised, parameter.getValue()))
        parameter.setValueNotifyingHost (normalised);
}

} // namespace

void saveState (const PluginProcessor& processor, juce::MemoryBlock& destination)
{
    juce::XmlElement xml (PluginProcessor::stateType);

    visitFixedSettings (processor, [&] (auto* name, auto& field, auto) { xml.setAttribute (name, field.load()); });

    visitSoundSettings (processor,
                        [&] (auto* name, auto& field, auto defaultValue, auto...)
                        {
                            if (const auto value = field.load(); ! juce::exactlyEqual (value, defaultValue))
                                xml.setAttribute (name, value);
                        });

    for (const auto* parameter : processor.getParameters())
    {
        // The cast is unchecked, so every parameter of the processor must be a
        // RangedAudioParameter.
        const auto& id = static_cast<const juce::RangedAudioParameter*> (parameter)->paramID;
        auto* element = xml.createNewChildElement (parameterTag);
        element->setAttribute (idAttribute, id);
        element->setAttribute (valueAttribute, (double) getParameterValue (processor.parameters, id));
    }

    juce::AudioProcessor::copyXmlToBinary (xml, destination);
}

bool restoreState (PluginProcessor& processor, std::string_view bytes)
{
    const auto xml = decode (bytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (PluginProcessor::stateType))
        return false;

    // Elements are matched by id alone, whatever their tag. An unknown id is skipped, and of two
    // elements with the same id the later is applied last.
    for (const auto* element : xml->getChildIterator())
        if (auto* parameter = processor.parameters.getParameter (element->getStringAttribute (idAttribute)))
            restoreParameter (*parameter, *element);

    const auto restore = [&] (auto* name, auto& field, auto fallback, auto... limits)
    { field = readAttribute (*xml, name, fallback, limits...); };

    // The settings come after the parameters, so that a value which a parameter listener writes to
    // one of these fields during the loop above does not replace the stored one.
    visitFixedSettings (processor, restore);
    visitSoundSettings (processor, restore);
    return true;
}

} // namespace fendracor
