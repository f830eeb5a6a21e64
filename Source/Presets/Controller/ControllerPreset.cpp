/*
 * Builds controller presets as value trees and converts them to and from XML. New presets and
 * presets read from a file both go through makeDescription and makeValueList, so they have the
 * same shape whatever their source. Values pass through readValueList in both directions, which
 * turns them into plain doubles. No state is kept between calls.
 */
#include "Presets/Controller/ControllerPreset.h"

#include "Presets/PresetEntry.h"
#include "Support/SafeRead.h"

#include <charconv>
#include <cmath>

namespace fendracor
{
namespace
{

constexpr auto valueType = "PARAMETER";
constexpr auto idKey = "id", valueKey = "value", timestampKey = "timestamp";

juce::ValueTree makeDescription (const juce::String& name, const juce::String& category, juce::int64 timestamp)
{
    return { PresetTag::preset,
             { { PresetKey::name, name }, { PresetKey::category, category }, { timestampKey, timestamp } } };
}

juce::ValueTree makeValueList (const std::vector<PresetValue>& values)
{
    juce::ValueTree list (valueListType);

    for (const auto& [id, value] : values)
        list.appendChild ({ valueType, { { idKey, id }, { valueKey, value } } }, nullptr);

    return list;
}

/** A number as text that reads back as the same number. JUCE cannot write one that is not finite. */
juce::String toText (double value)
{
    if (std::isfinite (value))
        return juce::var (value).toString();

    // NaN is tested first because it compares false with everything and would otherwise come out
    // as "-inf".
    return std::isnan (value) ? "nan" : value > 0 ? "inf" : "-inf";
}

/** JUCE's own integer parser overflows on an overlong number. */
juce::int64 readTimestamp (const juce::XmlElement& element)
{
    // Trimmed because from_chars skips no leading spaces. Its result needs no test: on empty,
    // non-numeric or overflowing text timestamp stays 0, and "12x" gives 12.
    const auto text = element.getStringAttribute (timestampKey).trim().toStdString();
    juce::int64 timestamp = 0;
    std::from_chars (text.data(), text.data() + text.size(), timestamp);
    return timestamp;
}

} // namespace

std::vector<PresetValue> readValueList (const juce::ValueTree& list)
{
    std::vector<PresetValue> values;

    // The child's type is not checked, so any list with these two properties can be read. Values
    // from XML are text, and the cast parses them: "0.5" becomes 0.5.
    for (const auto& entry : list)
        values.push_back ({ entry[idKey].toString(), static_cast<double> (entry[valueKey]) });

    return values;
}

juce::ValueTree makeControllerPreset (const juce::String& name, const juce::String& category,
                                      const std::vector<PresetValue>& values)
{
    auto preset = makeDescription (name, category, juce::Time::currentTimeMillis());
    preset.appendChild (makeValueList (values), nullptr);
    return preset;
}

std::unique_ptr<juce::XmlElement> presetToXml (const juce::ValueTree& preset)
{
    auto element = std::make_unique<juce::XmlElement> (PresetTag::preset);

    for (const auto* key : { PresetKey::name, PresetKey::category, timestampKey })
        element->setAttribute (key, preset[key].toString());

    // A preset without a list gets no list element, while an empty list still writes an empty one.
    if (const auto list = preset.getChildWithName (valueListType); list.isValid())
    {
        // The parent element owns the children that it creates, so these pointers are not deleted
        // here.
        auto* listElement = element->createNewChildElement (valueListType);

        for (const auto& [id, value] : readValueList (list))
        {
            auto* entry = listElement->createNewChildElement (valueType);
            entry->setAttribute (idKey, id);
            entry->setAttribute (valueKey, toText (value));
        }
    }

    return element;
}

juce::ValueTree presetFromXml (const juce::XmlElement& element)
{
    auto preset = makeDescription (element.getStringAttribute (PresetKey::name),
                                   element.getStringAttribute (PresetKey::category), readTimestamp (element));

    // XmlElement::getChildByName asserts when a tag matches in all but its case.
    for (const auto* child : element.getChildIterator())
    {
        // The first match wins, in any case, such as "PARAMETERS". Rebuilding the list gives it
        // the standard tag and drops attributes other than ID and value.
        if (child->getTagName().equalsIgnoreCase (valueListType))
        {
            preset.appendChild (makeValueList (readValueList (toValueTree (*child))), nullptr);
            break;
        }
    }

    return preset;
}

} // namespace fendracor
