#include "Displays/Waveform/TraceRenderer.h"

namespace fendracor
{
namespace
{

using Row = std::vector<float>;

/** Where a stroke begins and ends on one vertical line through each column of pixels. */
class CrossSections
{
public:
    /** The lines lie that far into their columns. */
    CrossSections (std::size_t width, float offsetInColumn)
        : top (width, std::numeric_limits<float>::max()), bottom (width, 0.0f), offset (offsetInColumn)
    {
    }

    /** Adds what a round pen covers on its way from left to right. */
    void addSegment (juce::Point<float> from, juce::Point<float> to, float radius)
    {
        constexpr float narrowest = 0.001f;
        const auto run = std::max (to.x - from.x, narrowest);
        const auto slope = (to.y - from.y) / run;

        // The pen reaches furthest up or down a line from this far beside it.
        const auto lean = radius * slope / std::sqrt (1.0f + slope * slope);

        const auto first = std::max (0, (int) std::ceil (from.x - radius - offset));
        const auto end = std::min ((int) top.size(), (int) std::ceil (to.x + radius - offset));

        for (auto column = first; column < end; ++column)
        {
            const auto x = (float) column + offset - from.x;

            const auto edge = [&] (float direction)
            {
                const auto pen = std::clamp (x + direction * lean, 0.0f, run);
                const auto reach = std::sqrt (std::max (0.0f, juce::square (radius) - juce::square (x - pen)));
                return from.y + slope * pen + direction * reach;
            };

            const auto index = (std::size_t) column;
            top[index] = std::min (top[index], edge (-1.0f));
            bottom[index] = std::max (bottom[index], edge (1.0f));
        }
    }

    Row top, bottom;

private:
    float offset;
};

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

    float keep = 1.0f, red = 0.0f, green = 0.0f, blue = 0.0f;
};

/** A shape in the pixels of the picture. */
class ScannedShape
{
public:
    ScannedShape (const TraceShape& shape, float scale, int width, int height)
        : red (shape.colour.getRed()),
          green (shape.colour.getGreen()),
          blue (shape.colour.getBlue()),
          sections { CrossSections ((std::size_t) width, 0.25f), CrossSections ((std::size_t) width, 0.75f) }
    {
        const auto radius = 0.5f * shape.thickness * scale;
        baseline = (float) height - radius;

        for (std::size_t i = 1; i < shape.points.size(); ++i)
            for (auto& section : sections)
                section.addSegment (shape.points[i - 1] * scale, shape.points[i] * scale, radius);
    }

    /** The heights in the column at which the opacity changes. */
    template <typename Add>
    void forEachEdge (std::size_t x, Add&& add) const
    {
        add (baseline);

        for (const auto& section : sections)
        {
            add (section.top[x]);
            add (section.bottom[x]);
        }
    }

    /** Lays the shape's part of the row that ends at that height over the cover: full inside the stroke, the
        fill's below it.
    */
    void cover (std::size_t x, float rowBottom, Cover& cover) const
    {
        // Above the line and the closing line, which is the most common case, the shape is clear.
        if (rowBottom <= std::min ({ baseline, sections[0].top[x], sections[1].top[x] }))
            return;

        const auto shareBelow = [=] (float edge) { return std::min (std::max (rowBottom - edge, 0.0f), 1.0f); };

        // The outline is closed along the bottom edge.
        const auto closingLine = shareBelow (baseline);
        auto opacity = 0.0f;

        for (const auto& section : sections)
            opacity += shareBelow (section.top[x]) - (1.0f - TraceShape::fillAlpha) * shareBelow (section.bottom[x]);

        opacity = closingLine + (1.0f - closingLine) * opacity / (float) sections.size();

        cover.keep *= 1.0f - opacity;
        cover.red += (red - cover.red) * opacity;
        cover.green += (green - cover.green) * opacity;
        cover.blue += (blue - cover.blue) * opacity;
    }

private:
    float red, green, blue;
    std::array<CrossSections, 2> sections; ///< Two to a column, which smooths steep lines
    float baseline = 0.0f;
};

/** Splits a column into stretches of rows that every shape covers alike. */
class Stretches
{
public:
    explicit Stretches (const std::vector<ScannedShape>& shapesToSplit, int numRows)
        : shapes (shapesToSplit), height (numRows)
    {
    }

    /** Calls back with the first row, the end row and the cover of each stretch, from the top down. */
    template <typename Use>
    void forEach (int x, Use&& use)
    {
        const auto column = (std::size_t) x;
        rows.clear();
        rows.push_back (0);
        rows.push_back (height);

        // A row in which an edge lies has its own opacity; the rows between two such rows share theirs.
        for (const auto& shape : shapes)
            shape.forEachEdge (column,
                               [this] (float edge)
                               {
                                   const auto row = std::clamp (edge, 0.0f, (float) height);
                                   rows.push_back ((int) std::floor (row));
                                   rows.push_back ((int) std::ceil (row));
                               });

        std::ranges::sort (rows);

        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        {
            if (rows[i] == rows[i + 1])
                continue;

            Cover cover;

            for (const auto& shape : shapes)
                shape.cover (column, (float) (rows[i] + 1), cover);

            use (rows[i], rows[i + 1], cover);
        }
    }

private:
    const std::vector<ScannedShape>& shapes;
    const int height;
    std::vector<int> rows;
};

/** Where a column takes on a colour, to keep until its next change. */
struct ColourChange
{
    int row, column;
    juce::PixelRGB colour;
};

/** Over what the backdrop shows, each pixel has to be worked out by itself. */
void paintOverBackdrop (const juce::Image::BitmapData& bitmap, Stretches& stretches, juce::Range<int> columns)
{
    for (auto x = columns.getStart(); x < columns.getEnd(); ++x)
        stretches.forEach (x,
                           [&] (int firstRow, int endRow, const Cover& cover)
                           {
                               if (cover.isClear())
                                   return;

                               for (auto y = firstRow; y < endRow; ++y)
                               {
                                   auto* pixel = reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer (x, y));
                                   *pixel = cover.over (*pixel);
                               }
                           });
}

/** Over black, a stretch has one colour. Gathering the changes of colour first lets the rows be written one after
    the other, each in one piece, which is much quicker than writing down the columns.
*/
void paintOverBlack (const juce::Image::BitmapData& bitmap, Stretches& stretches, juce::Range<int> backdrop)
{
    const auto black = Cover().over ({});
    std::vector<ColourChange> changes;
    std::vector<int> changesBeforeRow ((std::size_t) bitmap.height + 1, 0);

    for (int x = 0; x < bitmap.width; ++x)
    {
        if (backdrop.contains (x))
            continue;

        auto last = black;
        stretches.forEach (x,
                           [&] (int firstRow, int, const Cover& cover)
                           {
                               if (const auto colour = cover.over ({}); colour.getNativeARGB() != last.getNativeARGB())
                               {
                                   changes.push_back ({ firstRow, x, colour });
                                   ++changesBeforeRow[(std::size_t) firstRow + 1];
                                   last = colour;
                               }
                           });
    }

    // Sorted by row, by counting.
    std::partial_sum (changesBeforeRow.begin(), changesBeforeRow.end(), changesBeforeRow.begin());
    std::vector<ColourChange> byRow (changes.size());
    auto next = changesBeforeRow;

    for (const auto& change : changes)
        byRow[(std::size_t) next[(std::size_t) change.row]++] = change;

    std::vector<juce::PixelRGB> row ((std::size_t) bitmap.width, black);
    const auto left = std::clamp (backdrop.getStart(), 0, bitmap.width);
    const auto right = std::clamp (backdrop.getEnd(), left, bitmap.width);

    for (int y = 0; y < bitmap.height; ++y)
    {
        for (auto i = changesBeforeRow[(std::size_t) y]; i < changesBeforeRow[(std::size_t) y + 1]; ++i)
            row[(std::size_t) byRow[(std::size_t) i].column] = byRow[(std::size_t) i].colour;

        auto* line = reinterpret_cast<juce::PixelRGB*> (bitmap.getLinePointer (y));
        std::copy (row.begin(), row.begin() + left, line);
        std::copy (row.begin() + right, row.end(), line + right);
    }
}

} // namespace

void TraceRenderer::paint (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                           juce::Range<int> backdropColumns)
{
    jassert (picture.getFormat() == juce::Image::RGB);

    if (shapes.empty() || picture.isNull())
        return;

    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::readWrite);
    std::vector<ScannedShape> scanned;

    for (const auto& shape : shapes)
        scanned.emplace_back (shape, pixelsPerPoint, bitmap.width, bitmap.height);

    Stretches stretches (scanned, bitmap.height);
    const auto backdrop = backdropColumns.getIntersectionWith ({ 0, bitmap.width });
    paintOverBackdrop (bitmap, stretches, backdrop);
    paintOverBlack (bitmap, stretches, backdrop);
}

} // namespace fendracor
