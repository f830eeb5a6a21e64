/*
 * Draws a line's strokes into a kept layer, and lays that layer over the picture on each call. The
 * strokes are drawn again only when the line, the strokes, the picture's bounds or its scale
 * differ from those of the last drawing.
 */
#include "Displays/Waveform/StrokeLayer.h"

namespace fendracor
{

void StrokeLayer::paint (juce::Image& picture, float pixelsPerPoint, const juce::Path& line,
                         std::span<const Stroke> strokes, std::span<const juce::Rectangle<int>> areaToWrite)
{
    if (picture.isNull())
        return;

    if (! layer.isDrawnAt (picture.getBounds(), pixelsPerPoint) || line != layerLine
        || ! std::ranges::equal (strokes, layerStrokes))
    {
        layerLine = line;
        layerStrokes.assign (strokes.begin(), strokes.end());
        layer.draw (picture.getBounds(), pixelsPerPoint,
                    [&] (juce::Graphics& g)
                    {
                        // Later strokes cover earlier ones, so their order counts in the
                        // comparison above too.
                        for (const auto& [colour, thickness] : strokes)
                        {
                            g.setColour (colour);
                            g.strokePath (line, juce::PathStrokeType (thickness));
                        }
                    });
    }

    layer.layOver (picture, areaToWrite);
}

} // namespace fendracor
