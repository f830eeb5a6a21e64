#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <span>

namespace fendracor
{

/** Drawings that stay the same from one picture to the next, laid over each picture. They are drawn once into a
    translucent layer, which is then laid over each picture only along the runs of pixels that it covers: a small
    part of the picture. Where the drawings do not overlap, the pixels are those of drawing them straight onto the
    picture. Message thread.
*/
class OverlayLayer
{
public:
    /** Draws the layer anew, at that size in pixels and with that many pixels to a point. */
    void draw (juce::Rectangle<int> size, float pixelsPerPoint, const std::function<void (juce::Graphics&)>& drawing);

    /** Takes a translucent ARGB picture, drawn elsewhere with that many pixels to a point, as the layer. */
    void keep (const juce::Image& layer, float pixelsPerPoint);

    /** Whether the layer was last drawn at that size and scale. */
    bool isDrawnAt (juce::Rectangle<int> size, float pixelsPerPoint) const
    {
        return size == drawnSize && juce::exactlyEqual (pixelsPerPoint, scale);
    }

    /** Over a picture of the layer's size, opaque or of 32 bits that is opaque, only within those rectangles of it,
        which do not overlap. A picture whose pixels lie otherwise than JUCE's software images' (see hasPlainPixels)
        is left as it is.
    */
    void layOver (juce::Image& picture, std::span<const juce::Rectangle<int>> areaToWrite) const;

private:
    /** A run of pixels in one row that the layer covers. */
    struct Run
    {
        int row, first, end;
    };

    // Only the runs' pixels are kept, one run after the other, where laying them over reads them quickly.
    std::vector<Run> runs;
    std::vector<juce::PixelARGB> runPixels;
    juce::Rectangle<int> drawnSize;
    float scale = 0.0f;
};

} // namespace fendracor
