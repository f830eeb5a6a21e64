#pragma once

#include "Displays/Waveform/TraceRenderer.h"

#if JUCE_INTEL
#include <emmintrin.h>
#endif

// How much of each pixel a trace covers, worked out down each column of pixels, where it changes only at a few
// heights. For TraceRenderer; message thread.

namespace fendracor
{

/** What a stack of shapes does to a pixel: it keeps this much of what lies beneath, and adds this colour. Its four
    values lie side by side, so that a processor with vectors can work on them at once. The vector steps are those
    of the plain ones, in the same order, so that they give the very same results.
*/
struct Cover
{
    float getKeep() const { return values[0]; }
    bool isClear() const { return juce::exactlyEqual (getKeep(), 1.0f); }

    juce::PixelRGB over (juce::PixelRGB beneath) const
    {
        const auto channel = [this] (juce::uint8 below, float added)
        { return (juce::uint8) std::min (255.0f, (float) below * getKeep() + added + 0.5f); };

        juce::PixelRGB pixel;
        pixel.setARGB (255, channel (beneath.getRed(), values[1]), channel (beneath.getGreen(), values[2]),
                       channel (beneath.getBlue(), values[3]));
        return pixel;
    }

    juce::PixelRGB overBlack() const
    {
#if JUCE_INTEL
        const auto rounded =
            _mm_min_ps (_mm_add_ps (_mm_load_ps (values.data()), _mm_set1_ps (0.5f)), _mm_set1_ps (255.0f));
        const auto words = _mm_cvttps_epi32 (rounded);
        const auto halves = _mm_packs_epi32 (words, words);
        const auto bytes = (juce::uint32) _mm_cvtsi128_si32 (_mm_packus_epi16 (halves, halves));

        juce::PixelRGB pixel;
        pixel.setARGB (255, (juce::uint8) (bytes >> 8), (juce::uint8) (bytes >> 16), (juce::uint8) (bytes >> 24));
        return pixel;
#else
        return overBlackChannelByChannel();
#endif
    }

    juce::PixelRGB overBlackChannelByChannel() const
    {
        const auto channel = [] (float added) { return (juce::uint8) std::min (255.0f, added + 0.5f); };

        juce::PixelRGB pixel;
        pixel.setARGB (255, channel (values[1]), channel (values[2]), channel (values[3]));
        return pixel;
    }

    /** What it keeps, then the red, green and blue that it adds. */
    alignas (16) std::array<float, 4> values { 1.0f, 0.0f, 0.0f, 0.0f };
};

/** The colour of a shape, and how it lies over what is beneath. */
struct ShapePaint
{
    explicit ShapePaint (juce::Colour colour)
        : values { colour.getFloatAlpha(), (float) colour.getRed(), (float) colour.getGreen(),
                   (float) colour.getBlue() }
    {
    }

    /** Lays the shape over the cover, at that opacity. At none, the cover stays as it was. */
    void layOver (float opacity, Cover& cover) const
    {
#if JUCE_INTEL
        // The colours move toward the shape's by its share; what is kept shrinks by it.
        const auto share = _mm_set1_ps (opacity * values[0]);
        const auto before = _mm_load_ps (cover.values.data());
        const auto blended = _mm_add_ps (before, _mm_mul_ps (_mm_sub_ps (_mm_load_ps (values.data()), before), share));
        const auto kept = _mm_mul_ps (before, _mm_sub_ps (_mm_set1_ps (1.0f), share));
        _mm_store_ps (cover.values.data(), _mm_move_ss (blended, kept));
#else
        layOverChannelByChannel (opacity, cover);
#endif
    }

    void layOverChannelByChannel (float opacity, Cover& cover) const
    {
        const auto share = opacity * values[0];
        auto& [keep, red, green, blue] = cover.values;

        keep *= 1.0f - share;
        red += (values[1] - red) * share;
        green += (values[2] - green) * share;
        blue += (values[3] - blue) * share;
    }

    /** The shape's alpha, then its red, green and blue. */
    alignas (16) std::array<float, 4> values;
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

    /** Scans a shape anew, in the memory of the last one, which it must be of the same kind as. */
    virtual void rescan (const TraceShape& shape, float pixelsPerPoint, int width, int height) = 0;

protected:
    ScannedShape() = default;

    void setUp (juce::Colour colour, int numRowsInPicture)
    {
        numRows = numRowsInPicture;
        paint = ShapePaint (colour);
    }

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

    int numRows = 0;

private:
    ShapePaint paint { juce::Colours::transparentBlack };
};

/** The shapes of one picture, scanned for each picture into the memory of the last one's, so that a picture of as
    many shapes of each kind allocates nothing. Message thread.
*/
class ScannedShapes
{
public:
    ScannedShapes();
    ~ScannedShapes();

    /** Forgets the shapes, but keeps their memory. */
    void clear();

    /** Scans a shape, which lasts until clear(). */
    const ScannedShape& add (const TraceShape& shape, float pixelsPerPoint, int width, int height);

private:
    std::vector<std::unique_ptr<ScannedShape>> outlines, areas;
    std::size_t numOutlines = 0, numAreas = 0; ///< In use, of those kept

    JUCE_DECLARE_NON_COPYABLE (ScannedShapes)
};

} // namespace fendracor
