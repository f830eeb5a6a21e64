#pragma once

#include "Displays/Waveform/TraceRenderer.h"

// How much of each pixel a trace covers, worked out down each column of pixels, where it changes only at a few
// heights. For TraceRenderer; message thread.

namespace fendracor
{

/** What a stack of shapes does to a pixel: it keeps this much of what lies beneath, and adds this colour. */
struct Cover
{
    bool isClear() const { return juce::exactlyEqual (keep, 1.0f); }

    juce::PixelRGB over (juce::PixelRGB beneath) const
    {
        const auto channel = [this] (juce::uint8 below, float added)
        { return (juce::uint8) std::min (255.0f, (float) below * keep + added + 0.5f); };

        juce::PixelRGB pixel;
        pixel.setARGB (255, channel (beneath.getRed(), red), channel (beneath.getGreen(), green),
                       channel (beneath.getBlue(), blue));
        return pixel;
    }

    juce::PixelRGB overBlack() const
    {
        const auto channel = [] (float added) { return (juce::uint8) std::min (255.0f, added + 0.5f); };

        juce::PixelRGB pixel;
        pixel.setARGB (255, channel (red), channel (green), channel (blue));
        return pixel;
    }

    float keep = 1.0f, red = 0.0f, green = 0.0f, blue = 0.0f;
};

/** A shape in the pixels of the picture. */
class ScannedShape
{
public:
    /** An outlined shape, or an area alone if it has no thickness. */
    static std::unique_ptr<ScannedShape> scan (const TraceShape& shape, float pixelsPerPoint, int width, int height);

    virtual ~ScannedShape() = default;

    /** Adds the rows of the column at which its opacity may change. Down to the next such row, it stays the same. */
    virtual void addChangingRows (std::size_t x, std::vector<int>& rows) const = 0;

    /** How much of the pixel in the row that ends at that height the shape covers. */
    virtual float getOpacity (std::size_t x, float rowBottom) const = 0;

    /** Lays the shape over the cover, at that opacity. */
    void layOver (float opacity, Cover& cover) const
    {
        opacity *= alpha;
        cover.keep *= 1.0f - opacity;
        cover.red += (red - cover.red) * opacity;
        cover.green += (green - cover.green) * opacity;
        cover.blue += (blue - cover.blue) * opacity;
    }

protected:
    ScannedShape (juce::Colour colour, int numRowsInPicture);

    /** The row that holds the height and the one below, which may differ from it. */
    void addEdge (float y, std::vector<int>& rows) const;

    const int numRows;

private:
    float red, green, blue, alpha;
};

} // namespace fendracor
