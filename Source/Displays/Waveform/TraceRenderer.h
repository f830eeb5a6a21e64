#pragma once

#include <juce_graphics/juce_graphics.h>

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

/** Fills and outlines traces on an opaque picture. Audio makes a line of thousands of tall zigzags, which takes
    several frames to stroke as a juce::Path. But such a line crosses each column of pixels in one piece, so down a
    column each shape is clear, then solid, then filled, with a few rows of soft edges in between. Each column is
    split into stretches of rows that look alike, and the picture is then written row by row, in one piece, from
    where its columns change colour. Message thread.
*/
class TraceRenderer
{
public:
    TraceRenderer();
    ~TraceRenderer();

    /** Lays the shapes over the picture, later ones over earlier ones. The shapes are in points, with the given
        number of pixels to a point. Every pixel outside the backdrop's columns is written, black where no shape
        reaches, so the picture needs no clearing first.
    */
    void paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                juce::Range<int> backdropColumns);

private:
    class Stretches;
    struct ColourChange;

    void paintOverBackdrop (const juce::Image::BitmapData& bitmap, juce::Range<int> columns);
    void paintOverBlack (const juce::Image::BitmapData& bitmap, juce::Range<int> backdrop);

    // Kept from one picture to the next, so that their memory is not asked for anew each time.
    std::unique_ptr<Stretches> stretches;
    std::vector<ColourChange> colourChanges, colourChangesByRow;
    std::vector<int> colourChangesBeforeRow, nextOfRow;
    std::vector<juce::PixelRGB> row;

    JUCE_DECLARE_NON_COPYABLE (TraceRenderer)
};

} // namespace fendracor
