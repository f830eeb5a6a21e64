/*
 * Turns a slider's value into an angle and draws the knob around it from ellipses, arcs and text.
 * The constructor works out the centre, radius, angle and face once and the layers only read them,
 * so a painter must be built anew after the value or the size changes. Layers paint over one
 * another, so the order of the calls decides what stays visible. Values pass through positionOf
 * and then angleOf, while a meter level is already a position.
 */
#include "Displays/Controls/KnobPainter.h"

#include "Displays/Controls/KnobTexts.h"

namespace fendracor
{
namespace
{

constexpr auto pi = juce::MathConstants<float>::pi;
// The scale runs from 216 degrees to 504, which is 144 after a full turn. The end lies past 2 pi
// so that angles grow along the whole scale, as the comparisons and ranges in drawArcs need.
constexpr float startAngle = 1.2f * pi, endAngle = 2.8f * pi, arcThickness = 3.0f;

const juce::Colour farShadowColour { 0x20000000 }, nearShadowColour { 0x10000000 };
const juce::Colour bodyColour { 0xff2a2a2a }, rimColour { 0xff4a4a4a }, grooveColour { 0x801a1a1a };
const juce::Colour capColour { 0xff3a3a3a }, capRimColour { 0xff5a5a5a }, capGrooveColour { 0x802a2a2a };
const juce::Colour trackColour { 0xff222222 }, ringTrackColour { 0x4c555555 };
const juce::Colour pointerRimColour { 0xff6a6a6a }, pointerCoreColour { 0xff8a8a8a };
const juce::Colour unitColour { 0xccd3d3d3 };
const std::array shadingColours { juce::Colour (0x4c000000), juce::Colour (0x33000000), juce::Colour (0x1a000000) };

/** Which end of the scale the value arc starts from. */
enum class ArcStyle
{
    normal,
    inverted,
    bipolar
};

ArcStyle arcStyleOf (const juce::Slider& knob)
{
    const auto& name = knob.getName();

    // Tested first and anywhere in the name, in capitals only, so one of these words outweighs a
    // bipolar name.
    for (const auto* word : { "KNEE", "RANGE", "THRESH", "HYST" })
        if (name.contains (word))
            return ArcStyle::inverted;

    // In its drive modes the A-Gain knob has a narrower range, and cannot cut.
    const auto isLinearAGain = name.contains ("A-GAIN") && knob.getMinimum() <= -20.0 && knob.getMaximum() >= 20.0;

    // INPUT and OUTPUT must be the whole name, while the others may be part of a longer one.
    if (isLinearAGain || name.contains ("S-CURVE") || name == "INPUT" || name == "OUTPUT")
        return ArcStyle::bipolar;

    return ArcStyle::normal;
}

float faceRadiusOf (const juce::Slider& knob)
{
    // The halves are whole numbers, so 61 by 80 gives 30 and a radius of 25.5. The value arc is
    // centred 3 further out and is 3 thick, so it ends at 30, just inside the knob.
    return 0.85f * (float) std::min (knob.getWidth() / 2, knob.getHeight() / 2);
}

float ringRadiusOf (float faceRadius)
{
    return 0.95f * (faceRadius - 4.0f);
}

juce::Colour levelColour (float level)
{
    using namespace juce::Colours;
    constexpr float yellowLevel = 0.6f, redLevel = 0.9f;

    // Each stretch is blended on its own: 0.3 is halfway from green to yellow, 0.75 halfway from
    // yellow to red.
    if (level < yellowLevel)
        return green.interpolatedWith (yellow, level / yellowLevel);

    return yellow.interpolatedWith (red, (level - yellowLevel) / (redLevel - yellowLevel));
}

juce::Colour detectionColour (float level)
{
    constexpr std::array<juce::uint32, 5> fifths { 0xfff44336, 0xffffc107, 0xff4caf50, 0xff00bcd4, 0xff2196f3 };
    // A level of 0.5 gives 2.5 and so the third colour. A level of 1 gives 5, past the end, and is
    // held at the last index. The level must not be negative, as it is cast to an unsigned type.
    return juce::Colour (fifths[std::min ((std::size_t) (level * fifths.size()), fifths.size() - 1)]);
}

} // namespace

// Members are initialised in the order in which the class declares them: positionOf needs knob,
// and face needs centre and radius, so keep those declared first. The graphics and the knob are
// held by reference and must outlive the painter.
KnobPainter::KnobPainter (juce::Graphics& graphics, const juce::Slider& knobToPaint)
    : g (graphics),
      knob (knobToPaint),
      centre (knob.getLocalBounds().toFloat().getCentre()),
      radius (faceRadiusOf (knob)),
      angle (angleOf (positionOf (knob.getValue()))),
      face (Area (2.0f * radius, 2.0f * radius).withCentre (centre))
{
}

float KnobPainter::positionOf (double value) const
{
    const auto range = knob.getRange();

    // An empty range would divide by zero, and clipping does not remove a NaN.
    if (range.isEmpty() || std::isnan (value))
        return 0.0f;

    // Linear, whatever skew the slider has: 5 in a range of -20 to 20 is 25 / 40, or 0.625.
    return (float) ((range.clipValue (value) - range.getStart()) / range.getLength());
}

float KnobPainter::angleOf (float position)
{
    return std::lerp (startAngle, endAngle, position);
}

juce::Rectangle<int> KnobPainter::meterRingArea (const juce::Slider& knob)
{
    // Has to use the same radius and thickness as drawMeterRing, or a repaint of this area alone
    // would leave parts of the old ring behind.
    const auto outerRadius = ringRadiusOf (faceRadiusOf (knob)) + 0.5f * arcThickness;

    return Area (2.0f * outerRadius, 2.0f * outerRadius)
        .withCentre (knob.getLocalBounds().toFloat().getCentre())
        .getSmallestIntegerContainer()
        .expanded (1);
}

void KnobPainter::drawBody (juce::Colour valueColour, juce::Colour cutColour)
{
    drawFace();
    drawArcs (valueColour, cutColour);
    // The shading is translucent and goes last, so it darkens the arcs as well as the face.
    drawShading();
}

void KnobPainter::drawFace()
{
    fill (face.translated (2.0f, 2.0f), farShadowColour);
    fill (face.translated (1.0f, 1.0f), nearShadowColour);

    fill (face, bodyColour);
    outline (face.reduced (1.0f), 1.0f, rimColour);
    outline (face.reduced (2.0f), 0.5f, grooveColour);

    const auto cap = face.reduced (6.0f);
    fill (cap, capColour);
    outline (cap, 0.5f, capRimColour);
    outline (cap.reduced (1.0f), 0.3f, capGrooveColour);
}

void KnobPainter::drawArcs (juce::Colour valueColour, juce::Colour cutColour)
{
    const auto style = arcStyleOf (knob);
    const auto middle = angleOf (0.5f);
    // For a bipolar range of -20 to 20 at -10, the angle is 1.6 pi and the middle 2 pi. The value
    // arc covers 1.6 to 2 pi in the cut colour, the track 1.2 to 1.6 pi, and the half above the
    // middle stays bare.
    const auto origin = style == ArcStyle::bipolar ? middle : style == ArcStyle::inverted ? endAngle : startAngle;
    const auto isCut = style == ArcStyle::bipolar && angle < middle;
    const auto trackEnd = isCut || style == ArcStyle::inverted ? startAngle : endAngle;
    const auto arcRadius = radius + arcThickness;

    // The origin may lie on either side of the angle, so between puts the two ends in order.
    strokeArc (arcRadius, juce::Range<float>::between (origin, angle), isCut ? cutColour : valueColour);
    strokeArc (arcRadius, juce::Range<float>::between (angle, trackEnd), trackColour);
}

void KnobPainter::drawShading()
{
    // On a 60 by 60 knob the face starts at 4.5 and is 51 wide. The shade starts at 9.5, would be
    // 59 wide, and is cut to 50.5 at the knob's edge.
    auto shade = face.translated (5.0f, 5.0f)
                     .withSize (face.getWidth() + 8.0f, face.getHeight() + 8.0f)
                     .getIntersection (knob.getLocalBounds().toFloat());

    for (const auto colour : shadingColours)
    {
        fill (shade, colour);
        // Each ellipse lies inside the one before, so the shades add up towards the middle.
        shade.reduce (0.8f, 0.8f);
    }
}

void KnobPainter::drawMeterRing (float level, MeterStyle style)
{
    const auto ringRadius = ringRadiusOf (radius);

    strokeArc (ringRadius, { 0.0f, 2.0f * pi }, ringTrackColour);

    // A hysteresis level of 0.25 fills from position 0.75 to the end. At level 0 both styles give
    // an empty range, and only the track shows.
    if (style == MeterStyle::hysteresis)
        strokeArc (ringRadius, { angleOf (1.0f - level), endAngle }, juce::Colours::grey);
    else
        strokeArc (ringRadius, { startAngle, angleOf (level) },
                   style == MeterStyle::detection ? detectionColour (level) : levelColour (level));
}

void KnobPainter::drawPointer()
{
    fill (getPointerDot (6.0f), bodyColour);
    outline (getPointerDot (5.0f), 0.5f, pointerRimColour);
    outline (getPointerDot (5.0f), 0.3f, grooveColour);
    fill (getPointerDot (1.8f), pointerCoreColour);
}

void KnobPainter::drawPointerHighlight()
{
    fill (getPointerDot (1.2f), juce::Colours::white);
}

void KnobPainter::drawTick (float position, juce::Colour colour)
{
    juce::Path tick;
    tick.addRectangle (-1.0f, -radius, 2.0f, 0.33f * radius);

    g.setColour (colour);
    // The tick is built pointing up from the origin, so it must be turned before it is moved to
    // the centre.
    g.fillPath (tick, juce::AffineTransform::rotation (angleOf (position)).translated (centre));
}

void KnobPainter::drawTexts (MeterStyle style, const KnobPreview& preview)
{
    g.setColour (preview.showPreviewValue ? juce::Colours::yellow : juce::Colours::orange);
    g.setFont (juce::FontOptions (16.0f, juce::Font::bold).withHorizontalScale (0.75f));
    g.drawText (knobValueText (knob, style, preview), 0, (int) (centre.y - 10.0f), knob.getWidth(), 16,
                juce::Justification::centred);

    g.setColour (unitColour);
    g.setFont (juce::FontOptions (9.6f));
    // The text is centred in its box, so the lower box of a ringed knob lifts the unit by two
    // points.
    g.drawText (knobUnitText (knob, style), 0, (int) (centre.y + 6.0f), knob.getWidth(),
                style == MeterStyle::none ? 16 : 12, juce::Justification::centred);
}

void KnobPainter::drawPreviewBar (const KnobPreview& preview)
{
    if (! preview.previewActive)
        return;

    const auto x = face.getRight() + 8.0f;
    g.setColour (preview.previewColour);
    g.drawLine (x, centre.y - 10.0f, x, centre.y + 10.0f, 4.0f);
}

KnobPainter::Area KnobPainter::getPointerDot (float diameter) const
{
    return Area (diameter, diameter).withCentre (centre.getPointOnCircumference (0.85f * radius, angle));
}

void KnobPainter::fill (Area ellipse, juce::Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (ellipse);
}

void KnobPainter::outline (Area ellipse, float thickness, juce::Colour colour)
{
    g.setColour (colour);
    g.drawEllipse (ellipse, thickness);
}

void KnobPainter::strokeArc (float arcRadius, juce::Range<float> angles, juce::Colour colour)
{
    // The case when the value sits at the arc's origin or at the end of the track.
    if (angles.isEmpty())
        return;

    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, angles.getStart(), angles.getEnd(), true);

    g.setColour (colour);
    g.strokePath (arc, juce::PathStrokeType (arcThickness));
}

} // namespace fendracor
