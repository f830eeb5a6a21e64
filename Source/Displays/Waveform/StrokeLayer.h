#pragma once

#include "Displays/Waveform/OverlayLayer.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace fendracor
{

/** One stroke along a line: its colour and its width in points. */
struct Stroke
{
    bool operator== (const Stroke&) const = default;

    juce::Colour colour;
    float thickness;
};

/** Strokes that stay the same from one picture to the next while their line keeps its shape, as the focus mode's
    glow does while the parameters rest, kept as an overlay. Message thread.
*/
class StrokeLayer
{
public:
    /** Lays the strokes, one over the other, along the line over an opaque picture, or one of 32 bits that is
        opaque, which has that many pixels to a point of the line, within those rectangles of it.
    */
    void paint (juce::Image& picture, float pixelsPerPoint, const juce::Path& line, std::span<const Stroke> strokes,
                std::span<const juce::Rectangle<int>> areaToWrite);

private:
    OverlayLayer layer;
    juce::Path layerLine;
    std::vector<Stroke> layerStrokes;
};

} // namespace fendracor
