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

/** The colour of a shape, and how it lies over what is beneath. */
struct ShapePaint
{
    /** Lays the shape over the cover, at that opacity. At none, the cover stays as it was. */
    void layOver (float opacity, Cover& cover) const
    {
        opacity *= alpha;
        cover.keep *= 1.0f - opacity;
        cover.red += (red - cover.red) * opacity;
        cover.green += (green - cover.green) * opacity;
        cover.blue += (blue - cover.blue) * opacity;
    }

    float red, green, blue, alpha;
};

/** Where down a column a shape's opacity changes, and what it becomes. */
struct OpacityChange
{
    int row;
    float opacity;
};

/** A shape in the pixels of the picture. */
class ScannedShape
{
public:
    /** An outlined shape, or an area alone if it has no thickness. */
    static std::unique_ptr<ScannedShape> scan (const TraceShape& shape, float pixelsPerPoint, int width, int height);

    virtual ~ScannedShape() = default;

    /** The most changes that addChanges() writes for one column. */
    virtual std::size_t getMostChanges() const = 0;

    /** Writes where its opacity changes down the column, from the top down: at row 0, and at rows below that differ
        from the one above. Returns the end of what it wrote.
    */
    virtual OpacityChange* addChanges (std::size_t x, OpacityChange* changes) const = 0;

    /** How much of the pixel in the row that ends at that height the shape covers. */
    virtual float getOpacity (std::size_t x, float rowBottom) const = 0;

    const ShapePaint& getPaint() const { return paint; }

protected:
    ScannedShape (juce::Colour colour, int numRowsInPicture);

    /** Notes a shape's opacity at rows given from the top down, where it differs from the row above. */
    class ChangeList
    {
    public:
        ChangeList (const ScannedShape& shape, OpacityChange* changesToWrite)
            : numRows (shape.numRows), end (changesToWrite)
        {
        }

        /** Rows beyond the picture, and rows asked about before, are left out: edges share rows. */
        template <typename OpacityOfRow>
        void add (int row, OpacityOfRow&& opacityOf)
        {
            if (row >= numRows || row == std::exchange (previousRow, row))
                return;

            if (const auto next = opacityOf (row); ! juce::exactlyEqual (next, opacity))
                *end++ = { row, opacity = next };
        }

        OpacityChange* getEnd() const { return end; }

    private:
        const int numRows;
        OpacityChange* end;
        int previousRow = -1;
        float opacity = -1.0f;
    };

    const int numRows;

private:
    ShapePaint paint;
};

} // namespace fendracor
