/*
 * Chooses the number and the unit in the middle of a knob. In the detection style the value is a
 * step that picks both from one table. In the others the number is the amount to one decimal with
 * its sign, and the unit is the slider's own suffix.
 */
#include "Displays/Controls/KnobTexts.h"

namespace fendracor
{
namespace
{

/** The length over which a detection mode measures. */
struct DetectionTexts
{
    const char* number;
    const char* unit;
};

std::optional<DetectionTexts> detectionTextsFor (double step)
{
    constexpr std::array<DetectionTexts, 5> steps {
        { { "1", "sample" }, { "40", "sample" }, { "5", "ms" }, { "10", "ms" }, { "30", "ms" } }
    };

    // A step of 3.7 is cut to 3 and reads 5 ms. Values below 1, from 6 up, or NaN fail the test,
    // which keeps the index inside the table.
    if (step >= 1.0 && step < 1.0 + steps.size())
        return steps[(std::size_t) step - 1];

    return std::nullopt;
}

bool isTimeKnob (const juce::Slider& knob)
{
    const auto& name = knob.getName();
    return name == "ATTACK" || name == "HOLD" || name == "RELEASE";
}

} // namespace

juce::String knobValueText (const juce::Slider& knob, MeterStyle style, const KnobPreview& preview)
{
    const auto value = preview.showPreviewValue && preview.showPreviewTick ? preview.previewValue : knob.getValue();
    const juce::String magnitude (std::abs (value), 1);

    if (style == MeterStyle::detection)
    {
        const auto texts = detectionTextsFor (value);
        return texts ? texts->number : magnitude;
    }

    if (value < 0.0)
        return "-" + magnitude;

    // With a ring, an ATTACK of 5 reads 5.0, and without one +5.0.
    const auto omitsPlus = style != MeterStyle::none && isTimeKnob (knob);
    return value > 0.0 && ! omitsPlus ? "+" + magnitude : magnitude;
}

juce::String knobUnitText (const juce::Slider& knob, MeterStyle style)
{
    if (style != MeterStyle::detection)
        return knob.getTextValueSuffix().trim();

    const auto texts = detectionTextsFor (knob.getValue());
    return texts ? texts->unit : "";
}

} // namespace fendracor
