#include "Displays/Waveform/CrossSections.h"

#if JUCE_INTEL
#include <emmintrin.h>
#endif

namespace fendracor
{
namespace
{

/** How a segment's pen moves, as both ways of adding it work it out. */
struct Course
{
    Course (juce::Point<float> from, juce::Point<float> to, float radius)
        : run (std::max (to.x - from.x, narrowest)),
          slope ((to.y - from.y) / run),
          lean (radius * slope / std::sqrt (1.0f + slope * slope))
    {
    }

    static constexpr float narrowest = 0.001f;

    float run, slope;
    float lean; ///< The pen reaches furthest up or down a line from this far beside it.
};

/** The columns whose line at that offset the pen may reach on its way between the points. The bounds are kept to
    the picture before they are rounded, so that no point far beyond it overflows a whole number.
*/
juce::Range<int> columnsReached (juce::Point<float> from, juce::Point<float> to, float radius, float offset, int width)
{
    const auto column = [width] (float x) { return (int) std::ceil (std::min ((float) width, std::max (0.0f, x))); };
    return { column (from.x - radius - offset), column (to.x + radius - offset) };
}

} // namespace

#if JUCE_INTEL
/** A segment's steps, made ready for the four lanes of a column: see addColumnByColumn(). */
struct CrossSections::Segment
{
    __m128 fromX, fromY, slope, run, shift; ///< The heights and the slope negated on the tops
    __m128i notYet;                         ///< Where a lane is not reached, see below
    int firstColumn, endColumn;             ///< Of those reached on either line
};
#else
struct CrossSections::Segment
{
};
#endif

CrossSections::CrossSections (std::size_t width)
{
    reset (width);
}

CrossSections::~CrossSections() = default;

void CrossSections::reset (std::size_t width)
{
    for (auto& [top, bottom] : lines)
    {
        top.assign (width, std::numeric_limits<float>::max());
        bottom.assign (width, 0.0f);
    }
}

void CrossSections::addLine (std::span<const juce::Point<float>> points, float scale, float radius)
{
#if JUCE_INTEL
    if (std::ranges::is_sorted (points, {}, &juce::Point<float>::x))
    {
        addColumnByColumn (points, scale, radius);
        return;
    }
#endif

    for (std::size_t i = 1; i < points.size(); ++i)
        addSegment (points[i - 1] * scale, points[i] * scale, radius);
}

void CrossSections::addSegment (juce::Point<float> from, juce::Point<float> to, float radius)
{
    const Course course (from, to, radius);
    const auto width = (int) lines[0].top.size();

    for (std::size_t i = 0; i < offsets.size(); ++i)
    {
        auto& [top, bottom] = lines[i];
        const auto columns = columnsReached (from, to, radius, offsets[i], width);

        for (auto column = columns.getStart(); column < columns.getEnd(); ++column)
        {
            const auto x = (float) column + offsets[i] - from.x;

            const auto edge = [&] (float direction)
            {
                const auto pen = std::clamp (x + direction * course.lean, 0.0f, course.run);
                const auto reach = std::sqrt (std::max (0.0f, juce::square (radius) - juce::square (x - pen)));
                return from.y + course.slope * pen + direction * reach;
            };

            const auto index = (std::size_t) column;
            top[index] = std::min (top[index], edge (-1.0f));
            bottom[index] = std::max (bottom[index], edge (1.0f));
        }
    }
}

#if JUCE_INTEL
/** A trace's segments are short, so each reaches only a few columns and each column is reached by several. Adding
    them one at a time spends most of its work going in and out of loops of two or three columns. Instead each
    column takes its four edges (the top and the bottom on each line) in the four lanes of a vector, from each
    segment that reaches it, in the very steps of addSegment(). The tops are kept negated, so that every lane keeps
    its largest value; negating is exact, and so is negating a segment's heights before they are added up.
*/
void CrossSections::addColumnByColumn (std::span<const juce::Point<float>> points, float scale, float radius)
{
    static_assert (offsets.size() == 2 && offsets[0] < offsets[1]);

    const auto width = (int) lines[0].top.size();
    const auto directions = _mm_setr_ps (-1.0f, 1.0f, -1.0f, 1.0f);
    const auto offsetOfBound = _mm_setr_ps (offsets[0], offsets[1], offsets[0], offsets[1]);
    const auto zero = _mm_setzero_ps(), widthInLanes = _mm_set1_ps ((float) width);
    const auto flipOnSecond = _mm_setr_epi32 (0, 0, -1, -1), twoOnSecond = _mm_setr_epi32 (0, 0, 2, 2);
    // Each is written before it is read.
    const auto numSegments = points.size() - std::min<std::size_t> (points.size(), 1);

    if (segments.size() < numSegments)
        segments.resize (numSegments);

    auto from = points.empty() ? juce::Point<float>() : points.front() * scale;

    for (std::size_t i = 0; i < numSegments; ++i)
    {
        const auto to = points[i + 1] * scale;
        const Course course (from, to, radius);

        // The columns reached on each line, in the steps of columnsReached(), four at once.
        const auto bounds = _mm_min_ps (
            _mm_max_ps (_mm_sub_ps (_mm_setr_ps (from.x - radius, from.x - radius, to.x + radius, to.x + radius),
                                    offsetOfBound),
                        zero),
            widthInLanes);
        const auto truncated = _mm_cvttps_epi32 (bounds);
        const auto roundedUp = _mm_castps_si128 (_mm_cmplt_ps (_mm_cvtepi32_ps (truncated), bounds));
        const auto columns = _mm_sub_epi32 (truncated, roundedUp);

        // The second line begins and ends no later than the first, so among the columns that reach either, the
        // first line's lanes may be not yet reached only at the start, and the second's no longer at the end. A
        // lane is not reached where its column lies before the first line's first, or on the second line, where
        // its column negated lies beyond 1 less the second line's end (the end's bits flipped, and 2 added).
        const auto ends = _mm_shuffle_epi32 (columns, _MM_SHUFFLE (3, 3, 0, 0));

        segments[i] = { _mm_set1_ps (from.x),
                        _mm_mul_ps (directions, _mm_set1_ps (from.y)),
                        _mm_mul_ps (directions, _mm_set1_ps (course.slope)),
                        _mm_set1_ps (course.run),
                        _mm_mul_ps (directions, _mm_set1_ps (course.lean)),
                        _mm_add_epi32 (_mm_xor_si128 (ends, flipOnSecond), twoOnSecond),
                        _mm_cvtsi128_si32 (_mm_shuffle_epi32 (columns, 1)),
                        _mm_cvtsi128_si32 (_mm_shuffle_epi32 (columns, 2)) };
        from = to;
    }

    const auto offsetOfLane = _mm_setr_ps (offsets[0], offsets[0], offsets[1], offsets[1]);
    const auto radiusSquared = _mm_set1_ps (juce::square (radius));
    auto& [firstLine, secondLine] = lines;

    // The segments that reach a column follow one another, and both ends of their columns only grow along a line
    // that never turns back.
    std::size_t begin = 0, end = 0;

    for (auto column = 0; column < width; ++column)
    {
        while (end < numSegments && segments[end].firstColumn <= column)
            ++end;

        while (begin < end && segments[begin].endColumn <= column)
            ++begin;

        if (begin == end)
        {
            if (end == numSegments)
                break;

            column = segments[end].firstColumn - 1;
            continue;
        }

        const auto index = (std::size_t) column;
        const auto lineX = _mm_add_ps (_mm_set1_ps ((float) column), offsetOfLane);
        const auto columnInLanes = _mm_setr_epi32 (column, column, -column, -column);
        auto edges = _mm_setr_ps (-firstLine.top[index], firstLine.bottom[index], -secondLine.top[index],
                                  secondLine.bottom[index]);

        for (auto i = begin; i < end; ++i)
        {
            const auto& segment = segments[i];
            const auto x = _mm_sub_ps (lineX, segment.fromX);
            const auto pen = _mm_min_ps (segment.run, _mm_max_ps (zero, _mm_add_ps (x, segment.shift)));
            const auto across = _mm_sub_ps (x, pen);
            const auto reach = _mm_sqrt_ps (_mm_max_ps (_mm_sub_ps (radiusSquared, _mm_mul_ps (across, across)), zero));
            const auto edge = _mm_add_ps (_mm_add_ps (segment.fromY, _mm_mul_ps (segment.slope, pen)), reach);

            // A lane that is not reached is made not a number, which the larger of two leaves out when it comes
            // first.
            const auto notReached = _mm_castsi128_ps (_mm_cmpgt_epi32 (segment.notYet, columnInLanes));
            edges = _mm_max_ps (_mm_or_ps (edge, notReached), edges);
        }

        alignas (16) std::array<float, 4> lanes;
        _mm_store_ps (lanes.data(), edges);
        firstLine.top[index] = -lanes[0];
        firstLine.bottom[index] = lanes[1];
        secondLine.top[index] = -lanes[2];
        secondLine.bottom[index] = lanes[3];
    }
}
#endif

} // namespace fendracor
