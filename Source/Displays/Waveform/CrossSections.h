#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

// Where a stroke lies down the columns of pixels that it crosses. For ScannedShape; message thread.

namespace fendracor
{

/** Where a stroke begins and ends on two vertical lines through each column of pixels, which smooths steep lines.
    Both are worked out together, since they share each segment's slope.
*/
class CrossSections
{
public:
    /** How far into its column each line lies. */
    static constexpr std::array<float, 2> offsets { 0.25f, 0.75f };

    struct Line
    {
        std::vector<float> top, bottom;
    };

    explicit CrossSections (std::size_t width);
    ~CrossSections();

    /** Starts again on a picture of that width, in the memory of the last one. */
    void reset (std::size_t width);

    /** Adds what a round pen covers on its way along the points, in pixels once scaled. Where they never turn back,
        as a trace's do, each column is worked out once from the few segments that reach it; otherwise segment by
        segment. Either way gives the very same edges.
    */
    void addLine (std::span<const juce::Point<float>> points, float scale, float radius);

    /** Adds what a round pen covers on its way from left to right. */
    void addSegment (juce::Point<float> from, juce::Point<float> to, float radius);

    std::array<Line, offsets.size()> lines;

private:
    struct Segment;

    void addColumnByColumn (std::span<const juce::Point<float>> points, float scale, float radius);

    std::vector<Segment> segments; ///< Room for addColumnByColumn(), kept from one line to the next
};

} // namespace fendracor
