#pragma once

#include "Displays/Controls/KnobState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The layers that a knob is drawn from, for the length of one paint. Message thread.

    A position is a place on the knob's scale, from 0 at about seven o'clock to 1 at about five o'clock.
*/
class KnobPainter
{
public:
    KnobPainter (juce::Graphics& graphics, const juce::Slider& knobToPaint);

    /** The face with the arcs around it. The second colour is for a bipolar knob below its middle. */
    void drawBody (juce::Colour valueColour, juce::Colour cutColour);

    void drawMeterRing (float level, MeterStyle style);
    void drawPointer();
    void drawPointerHighlight();
    void drawTick (float position, juce::Colour colour);
    void drawTexts (MeterStyle style, const KnobPreview& preview);
    void drawPreviewBar (const KnobPreview& preview);

    /** A value outside the range takes the nearer end. */
    float positionOf (double value) const;

    /** In radians, clockwise from twelve o'clock. */
    static float angleOf (float position);

    /** What the meter ring covers, with its antialiased edge: all that a new level changes. */
    static juce::Rectangle<int> meterRingArea (const juce::Slider& knob);

private:
    using Area = juce::Rectangle<float>;

    void drawFace();
    void drawArcs (juce::Colour valueColour, juce::Colour cutColour);
    void drawShading();

    Area getPointerDot (float diameter) const;
    void fill (Area ellipse, juce::Colour colour);
    void outline (Area ellipse, float thickness, juce::Colour colour);
    void strokeArc (float arcRadius, juce::Range<float> angles, juce::Colour colour);

    juce::Graphics& g;
    const juce::Slider& knob;
    const juce::Point<float> centre;
    const float radius, angle;
    const Area face;
};

} // namespace fendracor
