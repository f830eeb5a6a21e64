/*
 * Paints a knob by calling the layers of KnobPainter from back to front. A knob without a ring is
 * drawn in one go. One with a ring is split into three steps, so that a caller can draw the ring
 * alone between kept pictures of the other two. Each step builds its own painter from the slider
 * as it stands, so no state passes between them.
 */
#include "Displays/Controls/CustomKnobLookAndFeel.h"

#include "Displays/Controls/KnobPainter.h"

namespace fendracor
{
namespace
{

const juce::Colour valueColour { 0xffff5f1f }, cutColour { 0xff00bfff };
const juce::Colour plainTickColour { 0xff00bfff }, meteredTickColour { 0xffffff00 };

void logPreviewTick (const juce::Slider& knob, double previewValue, float position)
{
    using juce::String;

    juce::Logger::writeToLog ("Drawing preview tick - previewValue: " + String (previewValue) + ", slider min: "
                              + String (knob.getMinimum()) + ", slider max: " + String (knob.getMaximum())
                              + ", slider current: " + String (knob.getValue()));
    juce::Logger::writeToLog ("Preview tick calculation - sliderPos: " + String (position)
                              + ", angle: " + String (KnobPainter::angleOf (position)));
}

} // namespace

void CustomKnobLookAndFeel::drawKnob (juce::Graphics& g, const juce::Slider& knob, const KnobPreview& preview) const
{
    KnobPainter painter (g, knob);
    // Both colours are the same, so a bipolar knob drawn here keeps its arc colour below the
    // middle.
    painter.drawBody (valueColour, valueColour);
    painter.drawPointer();
    painter.drawTexts (MeterStyle::none, preview);

    if (preview.showPreviewTick)
        painter.drawTick (painter.positionOf (preview.previewValue), plainTickColour);

    painter.drawPreviewBar (preview);
}

void CustomKnobLookAndFeel::drawKnobWithPreview (juce::Graphics& g, const juce::Slider& knob,
                                                 const KnobPreview& preview, float meterValue,
                                                 MeterStyle meterStyle) const
{
    drawUnderRing (g, knob);
    drawMeterRing (g, knob, meterValue, meterStyle);
    drawOverRing (g, knob, preview, meterStyle);
}

void CustomKnobLookAndFeel::drawUnderRing (juce::Graphics& g, const juce::Slider& knob) const
{
    KnobPainter (g, knob).drawBody (valueColour, cutColour);
}

void CustomKnobLookAndFeel::drawMeterRing (juce::Graphics& g, const juce::Slider& knob, float meterValue,
                                           MeterStyle meterStyle) const
{
    KnobPainter (g, knob).drawMeterRing (meterValue, meterStyle);
}

void CustomKnobLookAndFeel::drawOverRing (juce::Graphics& g, const juce::Slider& knob, const KnobPreview& preview,
                                          MeterStyle meterStyle) const
{
    KnobPainter painter (g, knob);
    // The pointer overlaps the ring, so it has to come after it. On a 60 by 60 knob the ring
    // covers radii of about 18.9 to 21.9, and the pointer's dot about 18.7 to 24.7.
    painter.drawPointer();
    painter.drawPointerHighlight();

    if (preview.showPreviewTick)
    {
        const auto position = painter.positionOf (preview.previewValue);
        // Where KnobWithMeter keeps its layers as pictures, this logs when they are drawn anew,
        // not on each paint.
        logPreviewTick (knob, preview.previewValue, position);
        painter.drawTick (position, meteredTickColour);
    }

    painter.drawTexts (meterStyle, preview);
    painter.drawPreviewBar (preview);
}

} // namespace fendracor
