#include "Displays/Waveform/ScannedShapes.h"

#include "Displays/Waveform/CrossSections.h"

namespace fendracor
{
namespace
{

using Column = std::vector<float>;

/** A line with the area under it. Its opacity is sampled on two vertical lines in each column, which is close
    enough for a line that is mostly steep zigzags, and quick.
*/
class Outline final : public ScannedShape
{
public:
    void rescan (const TraceShape& shape, float scale, int width, int height) override
    {
        setUp (shape.colour, height);
        fillAlpha = shape.fillAlpha;
        sections.reset ((std::size_t) width);
        const auto radius = 0.5f * shape.thickness * scale;
        baseline = (float) height - radius;
        sections.addLine (shape.points, scale, radius);
    }

    std::size_t getMostChanges() const override { return 1 + 2 * numEdges; }

    OpacityChange* addChanges (std::size_t x, OpacityChange* change) const override
    {
        const auto column = edgesOf (x);
        auto edges = column;

        // Sorted without a branch to guess: the edges lie in any order.
        for (std::size_t i = 1; i < edges.size(); ++i)
            for (auto j = i; j > 0; --j)
            {
                const auto above = std::min (edges[j - 1], edges[j]);
                edges[j] = std::max (edges[j - 1], edges[j]);
                edges[j - 1] = above;
            }

        // The opacity changes only in the row that holds an edge and the one below. These rows come from the top
        // down, after the top row, except that the row of an edge may have been seen already with the edge above
        // it. A last row that is never used rounds them up to whole vectors of four.
        constexpr auto numRowsAsked = 1 + 2 * numEdges;
        std::array<int, (numRowsAsked + 3) / 4 * 4> rows {};
        std::array<float, rows.size()> opacities {};

#if JUCE_INTEL
        // The rows are put together in registers: a load of four values just written one by one waits for the writes.
        // std::clamp (edge, 0, limit) is edge < 0 ? 0 : limit < edge ? limit : edge, which these steps give exactly.
        const auto rowOf = [limit = _mm_set_ss ((float) numRows)] (float edge)
        { return _mm_cvttss_si32 (_mm_min_ss (limit, _mm_max_ss (_mm_setzero_ps(), _mm_set_ss (edge)))); };

        const auto a = rowOf (edges[0]), b = rowOf (edges[1]), c = rowOf (edges[2]), d = rowOf (edges[3]),
                   e = rowOf (edges[4]);
        const std::array fours { _mm_setr_epi32 (0, a, a + 1, b), _mm_setr_epi32 (b + 1, c, c + 1, d),
                                 _mm_setr_epi32 (d + 1, e, e + 1, 0) };
        static_assert (numEdges == 5 && fours.size() * 4 == rows.size());

        for (std::size_t i = 0; i < fours.size(); ++i)
        {
            _mm_storeu_si128 (reinterpret_cast<__m128i*> (rows.data() + 4 * i), fours[i]);
            opacitiesOfFourRows (column, fours[i], opacities.data() + 4 * i);
        }
#else
        for (std::size_t i = 0; i < edges.size(); ++i)
        {
            // Clamped into the picture an edge is never below zero, where truncating floors it.
            rows[1 + 2 * i] = (int) std::clamp (edges[i], 0.0f, (float) numRows);
            rows[2 + 2 * i] = rows[1 + 2 * i] + 1;
        }

        for (std::size_t i = 0; i < rows.size(); ++i)
            opacities[i] = opacityOf (column, (float) (rows[i] + 1));
#endif

        *change++ = { 0, opacities[0] };
        auto deepestRowSeen = 0;
        auto lastOpacity = opacities[0];

        // The opacity last kept stays in a register: loaded again just after it was written, it would wait for the
        // write on every row.
        for (std::size_t i = 1; i < numRowsAsked; ++i)
        {
            const auto row = rows[i];
            const auto isNew = row > std::exchange (deepestRowSeen, std::max (deepestRowSeen, row));
            const auto isKept = isNew && row < numRows && ! juce::exactlyEqual (opacities[i], lastOpacity);
            *change = { row, opacities[i] };
            change += isKept ? 1 : 0;
            lastOpacity = isKept ? opacities[i] : lastOpacity;
        }

        return change;
    }

    float getOpacity (std::size_t x, float rowBottom) const override
    {
        return opacityOf (edgesOf (x), rowBottom);
    }

private:
    /** The closing line along the bottom, then the top and the bottom of the stroke on each vertical line. */
    static constexpr std::size_t numEdges = 1 + 2 * CrossSections::offsets.size();
    using ColumnEdges = std::array<float, numEdges>;

    ColumnEdges edgesOf (std::size_t x) const
    {
        const auto& [first, second] = sections.lines;
        return { baseline, first.top[x], first.bottom[x], second.top[x], second.bottom[x] };
    }

    /** Full inside the stroke, the fill's below it. Without a branch, so that rows are worked out side by side. */
    float opacityOf (const ColumnEdges& edges, float rowBottom) const
    {
        const auto shareBelow = [=] (float edge) { return std::min (std::max (rowBottom - edge, 0.0f), 1.0f); };

        // The outline is closed along the bottom edge.
        const auto closingLine = shareBelow (edges[0]);
        auto opacity = 0.0f;

        for (std::size_t line = 0; line < CrossSections::offsets.size(); ++line)
            opacity += shareBelow (edges[1 + 2 * line]) - (1.0f - fillAlpha) * shareBelow (edges[2 + 2 * line]);

        // Above the line and the closing line the shape is clear, also in columns that no line reaches.
        const auto clear = rowBottom <= std::min ({ edges[0], edges[1], edges[3] });
        return clear ? 0.0f : closingLine + (1.0f - closingLine) * opacity / (float) CrossSections::offsets.size();
    }

#if JUCE_INTEL
    /** opacityOf for four rows, in the same steps and order, so that it gives the very same results. */
    void opacitiesOfFourRows (const ColumnEdges& edges, __m128i rows, float* opacities) const
    {
        const auto zero = _mm_setzero_ps(), one = _mm_set1_ps (1.0f);
        const auto rowBottom = _mm_cvtepi32_ps (_mm_add_epi32 (rows, _mm_set1_epi32 (1)));

        // std::min (a, b) is b < a ? b : a, and std::max (a, b) is a < b ? b : a: the vector forms with b first.
        const auto shareBelow = [&] (float edge)
        { return _mm_min_ps (one, _mm_max_ps (zero, _mm_sub_ps (rowBottom, _mm_set1_ps (edge)))); };

        const auto closingLine = shareBelow (edges[0]);
        const auto keptBelow = _mm_set1_ps (1.0f - fillAlpha);
        auto opacity = zero;

        for (std::size_t line = 0; line < CrossSections::offsets.size(); ++line)
            opacity = _mm_add_ps (opacity, _mm_sub_ps (shareBelow (edges[1 + 2 * line]),
                                                       _mm_mul_ps (keptBelow, shareBelow (edges[2 + 2 * line]))));

        const auto clear = _mm_cmple_ps (rowBottom, _mm_set1_ps (std::min ({ edges[0], edges[1], edges[3] })));
        const auto spread = _mm_div_ps (_mm_mul_ps (_mm_sub_ps (one, closingLine), opacity),
                                        _mm_set1_ps ((float) CrossSections::offsets.size()));
        _mm_storeu_ps (opacities, _mm_andnot_ps (clear, _mm_add_ps (closingLine, spread)));
    }
#endif

    float fillAlpha = 0.0f;
    CrossSections sections { 0 };
    float baseline = 0.0f;
};

/** The area under a line, without the line. Its edge is worked out exactly, as the share of each pixel that lies
    under the line, since no outline covers it.
*/
class Area final : public ScannedShape
{
public:
    void rescan (const TraceShape& shape, float scale, int width, int height) override
    {
        setUp (shape.colour, height);
        top.assign ((std::size_t) width, std::numeric_limits<float>::max());
        bottom.assign ((std::size_t) width, std::numeric_limits<float>::lowest());
        firstSegment.assign ((std::size_t) width, 1);
        line.resize (shape.points.size());
        std::ranges::transform (shape.points, line.begin(), [scale] (auto point) { return point * scale; });

        for (std::size_t i = 1; i < line.size(); ++i)
        {
            // The columns from the one that holds the segment's start to the one that holds its end. Kept to the
            // picture first (what is not a number at its left edge), a start rounds down as it is cut to a whole
            // number, and an end rounds up by one where that cut it.
            const auto first = (int) std::min ((float) width, std::max (0.0f, line[i - 1].x));
            const auto right = std::max (0.0f, std::min (line[i].x, (float) width));
            const auto end = (int) right + ((float) (int) right < right ? 1 : 0);

            for (auto column = first; column < end; ++column)
            {
                const auto index = (std::size_t) column;
                const auto [from, to] = clipToColumn (i, column);

                if (top[index] > bottom[index])
                    firstSegment[index] = i;

                top[index] = std::min ({ top[index], from.y, to.y });
                bottom[index] = std::max ({ bottom[index], from.y, to.y });
            }
        }
    }

    /** The top row, and each row down to the bottom of the picture. */
    std::size_t getMostChanges() const override { return (std::size_t) numRows + 2; }

    OpacityChange* addChanges (std::size_t x, OpacityChange* changes) const override
    {
        ChangeList list (*this, changes);
        const auto opacityOf = [&] (int row) { return Area::getOpacity (x, (float) (row + 1)); };
        list.add (0, opacityOf);

        if (top[x] > bottom[x])
            return list.getEnd();

        // Each row that the line crosses has a share of its own. The last is found once: noting a change might
        // overlap the line's bottom, which would then be read and rounded again for every row.
        const auto limit = [this] (float y) { return std::clamp (y, 0.0f, (float) numRows); };
        const auto lastRow = (int) std::ceil (limit (bottom[x]));

        for (auto row = (int) std::floor (limit (top[x])); row <= lastRow; ++row)
            list.add (row, opacityOf);

        return list.getEnd();
    }

    float getOpacity (std::size_t x, float rowBottom) const override
    {
        if (top[x] > bottom[x] || rowBottom <= top[x])
            return 0.0f;

        if (rowBottom - 1.0f >= bottom[x])
            return 1.0f;

        auto share = 0.0f;

        for (auto i = firstSegment[x]; i < line.size() && line[i - 1].x < (float) x + 1.0f; ++i)
        {
            const auto [from, to] = clipToColumn (i, (int) x);
            share += (to.x - from.x) * getMeanShareBelow (from.y, to.y, rowBottom);
        }

        return std::clamp (share, 0.0f, 1.0f);
    }

    /** The part of the segment that ends at that point which lies in the column. */
    std::pair<juce::Point<float>, juce::Point<float>> clipToColumn (std::size_t i, int column) const
    {
        const auto a = line[i - 1], b = line[i];
        const auto at = [&] (float x)
        {
            const auto run = b.x - a.x;
            return juce::Point (x, run > 0.0f ? a.y + (b.y - a.y) * (x - a.x) / run : b.y);
        };

        return { at (std::max (a.x, (float) column)), at (std::min (b.x, (float) column + 1.0f)) };
    }

    /** How much of the row lies under a line from one height to another, on average along the line. */
    static float getMeanShareBelow (float fromY, float toY, float rowBottom)
    {
        // The integral of the share below, which is 1 above the row, falls to 0 across it, and is 0 beneath.
        const auto integral = [rowBottom] (float y)
        {
            const auto depth = std::clamp (y - (rowBottom - 1.0f), 0.0f, 1.0f);
            return std::min (y, rowBottom - 1.0f) + depth - 0.5f * depth * depth;
        };

        if (std::abs (toY - fromY) < 1.0e-4f)
            return std::clamp (rowBottom - 0.5f * (fromY + toY), 0.0f, 1.0f);

        return (integral (toY) - integral (fromY)) / (toY - fromY);
    }

    std::vector<juce::Point<float>> line;
    Column top, bottom;                    ///< Of the line in each column
    std::vector<std::size_t> firstSegment; ///< The first that reaches into each column
};

bool isOutline (const TraceShape& shape)
{
    return shape.thickness > 0.0f;
}

/** An empty shape of the kind that scans this one. */
std::unique_ptr<ScannedShape> makeFor (const TraceShape& shape)
{
    if (isOutline (shape))
        return std::make_unique<Outline>();

    return std::make_unique<Area>();
}

} // namespace

std::unique_ptr<ScannedShape> ScannedShape::scan (const TraceShape& shape, float pixelsPerPoint, int width, int height)
{
    auto scanned = makeFor (shape);
    scanned->rescan (shape, pixelsPerPoint, width, height);
    return scanned;
}

ScannedShapes::ScannedShapes() = default;
ScannedShapes::~ScannedShapes() = default;

void ScannedShapes::clear()
{
    numOutlines = numAreas = 0;
}

const ScannedShape& ScannedShapes::add (const TraceShape& shape, float pixelsPerPoint, int width, int height)
{
    // An outline's memory is only ever taken again by an outline, and an area's by an area.
    const auto outline = isOutline (shape);
    auto& kept = outline ? outlines : areas;
    auto& numInUse = outline ? numOutlines : numAreas;

    if (numInUse == kept.size())
        kept.push_back (makeFor (shape));

    auto& scanned = *kept[numInUse++];
    scanned.rescan (shape, pixelsPerPoint, width, height);
    return scanned;
}

} // namespace fendracor
