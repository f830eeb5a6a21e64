#pragma once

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
    glow does while the parameters rest. They are drawn once into a translucent layer, which is then laid over each
    picture only along the runs of pixels that it covers: a small part of the picture. Message thread.
*/
class StrokeLayer
{
public:
    /** Lays the strokes, one over the other, along the line over an opaque picture, or one of 32 bits that is
        opaque, which has that many pixels to a point of the line.
    */
    void paint (juce::Image& picture, float pixelsPerPoint, const juce::Path& line, std::span<const Stroke> strokes);

private:
    void draw (juce::Rectangle<int> size, float pixelsPerPoint, const juce::Path& line,
               std::span<const Stroke> strokes);
    void layOver (juce::Image& picture) const;

    /** A run of pixels in one row that the layer covers. */
    struct Run
    {
        int row, first, end;
    };

    juce::Image layer;
    std::vector<Run> runs;
    float layerScale = 0.0f;
    juce::Path layerLine;
    std::vector<Stroke> layerStrokes;
};

} // namespace fendracor
