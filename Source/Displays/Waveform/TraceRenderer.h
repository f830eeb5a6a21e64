#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace fendracor
{

/** A line from the left edge to the right one that never turns back, with the area under it. The colour's alpha
    applies to both, and the fill's to the area.
*/
struct TraceShape
{
    static constexpr float signalFillAlpha = 0x4c / 255.0f;

    std::vector<juce::Point<float>> points;
    juce::Colour colour;
    float thickness; ///< With none, only the area is drawn.
    float fillAlpha = signalFillAlpha;
};

/** What lies beneath the traces in some columns: the pixels of an opaque picture that are not black, by column and
    from the top down. Most of such a picture is black, and over black a stretch of rows takes one colour.
*/
class Backdrop
{
public:
    struct Mark
    {
        int row;
        juce::PixelRGB colour;
    };

    Backdrop() = default;

    /** Of an opaque picture whose left edge lies at that column. */
    Backdrop (const juce::Image& picture, int firstColumn);

    juce::Range<int> getColumns() const { return columns; }

    /** Of a column among getColumns(). */
    std::span<const Mark> getMarks (int column) const;

private:
    juce::Range<int> columns;
    std::vector<std::size_t> firstMarkOfColumn; ///< Of each column, then the end of the last one's
    std::vector<Mark> marks;
};

/** Fills and outlines traces on a picture, opaque or of 32 bits, which is left opaque. Audio makes a line of
    thousands of tall zigzags, which takes several frames to stroke as a juce::Path. But such a line crosses each
    column of pixels in one piece, so down a column each shape is clear, then solid, then filled, with a few rows of
    soft edges in between. Each column is split into stretches of rows that look alike, and the picture is then
    written row by row, in one piece, from where its columns change colour. Message thread.
*/
class TraceRenderer
{
public:
    TraceRenderer();
    ~TraceRenderer();

    /** Lays the backdrop and then the shapes over it into the picture, later shapes over earlier ones. The shapes
        are in points, with the given number of pixels to a point. Every pixel is written, black where nothing
        reaches, so the picture needs no clearing first. A picture whose pixels lie otherwise than JUCE's software
        images' (see hasPlainPixels) is left as it is.
    */
    void paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                const Backdrop& backdrop);

    /** The same, but writes only the pixels in those rectangles of the picture, which do not overlap, and works out
        only the columns that they reach.
    */
    void paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                const Backdrop& backdrop, std::span<const juce::Rectangle<int>> areaToWrite);

private:
    class Stretches;
    struct ColourChange;

    void findColourChanges (int height, const Backdrop& backdrop);
    void writeRows (const juce::Image::BitmapData& bitmap);

    // Kept from one picture to the next, so that their memory is not asked for anew each time.
    std::unique_ptr<Stretches> stretches;
    std::vector<ColourChange> colourChanges, colourChangesByRow, markedPixels;
    std::size_t numColourChanges = 0; ///< Of those in colourChanges, which has room for more
    std::vector<int> colourChangesBeforeRow, nextOfRow;
    std::vector<juce::Rectangle<int>> toWrite;    ///< Within the picture
    std::vector<juce::Range<int>> columnsToWrite; ///< From left to right, apart
    std::vector<juce::PixelRGB> row;
    std::vector<juce::PixelARGB> rowOf32Bits;

    JUCE_DECLARE_NON_COPYABLE (TraceRenderer)
};

} // namespace fendracor
