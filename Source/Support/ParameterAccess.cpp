/*
 * Reads and writes parameters by ID, and turns loosely typed values into finite floats. An unknown
 * ID gives the fallback when read and is passed over when written, as is a value that is not
 * finite. A write is clipped to the parameter's range before it is normalised.
 */
#include "Support/ParameterAccess.h"

#include "Support/SafeRead.h"

namespace fendracor
{

float getFloatFromVar (const juce::var& value, float fallback)
{
    const auto isNumber = value.isDouble() || value.isInt() || value.isInt64() || value.isBool();
    const auto number = isNumber           ? std::optional (static_cast<double> (value))
                        : value.isString() ? readNumber (value.toString())
                                           : std::nullopt;

    // Clamped before the cast, as a double beyond float's range cannot be converted: 1e300 becomes
    // the largest float.
    constexpr auto largest = (double) std::numeric_limits<float>::max();
    return number.has_value() && std::isfinite (*number) ? (float) std::clamp (*number, -largest, largest) : fallback;
}

float getParameterValue (const juce::AudioProcessorValueTreeState& state, juce::StringRef id, float fallback)
{
    const auto* value = state.getRawParameterValue (id);
    return value != nullptr ? value->load() : fallback;
}

bool isParameterOn (const juce::AudioProcessorValueTreeState& state, juce::StringRef id)
{
    return getParameterValue (state, id) > 0.5f;
}

void setParameterValueWithGesture (juce::AudioProcessorValueTreeState& state, const juce::String& id, float value)
{
    auto* parameter = state.getParameter (id);

    if (parameter == nullptr || ! std::isfinite (value))
        return;

    parameter->beginChangeGesture();
    // The host takes values from 0 to 1: in a linear range of 0 to 4, 9 is clipped to 4 and sent
    // as 1.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (limitToRange (*parameter, value)));
    parameter->endChangeGesture();
}

void setParameterIfChanged (juce::AudioProcessorValueTreeState& state, const juce::String& id, float value)
{
    const auto* parameter = state.getParameter (id);

    if (parameter == nullptr || ! std::isfinite (value))
        return;

    // The round trip gives the value the parameter would really take. With whole steps 2.3 becomes
    // 2, so a stored 2 counts as unchanged and the host sees no gesture.
    const auto legalValue = parameter->convertFrom0to1 (parameter->convertTo0to1 (limitToRange (*parameter, value)));

    if (! juce::approximatelyEqual (legalValue, getParameterValue (state, id)))
        setParameterValueWithGesture (state, id, value);
}

float limitToRange (const juce::RangedAudioParameter& parameter, float value)
{
    return parameter.getNormalisableRange().getRange().clipValue (value);
}

} // namespace fendracor
