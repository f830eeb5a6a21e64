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
        : colour (shape.colour),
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
        const auto shareBelow = [=] (float edge) { return std::min (std::max (rowBottom - edge, 0.0f), 1.0f); };

        // The outline is closed along the bottom edge.
        const auto closingLine = shareBelow (baseline);
        auto opacity = 0.0f;

        for (const auto& section : sections)
            opacity += shareBelow (section.top[x]) - (1.0f - TraceShape::fillAlpha) * shareBelow (section.bottom[x]);

        opacity = closingLine + (1.0f - closingLine) * opacity / (float) sections.size();

        cover.keep *= 1.0f - opacity;
        cover.red += ((float) colour.getRed() - cover.red) * opacity;
        cover.green += ((float) colour.getGreen() - cover.green) * opacity;
        cover.blue += ((float) colour.getBlue() - cover.blue) * opacity;
    }

private:
    juce::Colour colour;
    std::array<CrossSections, 2> sections; ///< Two to a column, which smooths steep lines
    float baseline = 0.0f;
};

/** Draws one column in stretches of rows that every shape covers alike. */
class ColumnPainter
{
public:
    ColumnPainter (const std::vector<ScannedShape>& shapesToPaint, const juce::Image::BitmapData& pixels)
        : shapes (shapesToPaint), bitmap (pixels)
    {
    }

    void paint (int x, bool overBackdrop)
    {
        const auto column = (std::size_t) x;
        rows.clear();
        rows.push_back (0);
        rows.push_back (bitmap.height);

        // A row in which an edge lies has its own opacity; the rows between two such rows share theirs.
        for (const auto& shape : shapes)
            shape.forEachEdge (column,
                               [this] (float edge)
                               {
                                   const auto row = std::clamp (edge, 0.0f, (float) bitmap.height);
                                   rows.push_back ((int) std::floor (row));
                                   rows.push_back ((int) std::ceil (row));
                               });

        std::ranges::sort (rows);

        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            if (rows[i] < rows[i + 1])
                paintRows (x, rows[i], rows[i + 1], overBackdrop);
    }

private:
    void paintRows (int x, int firstRow, int endRow, bool overBackdrop)
    {
        Cover cover;

        for (const auto& shape : shapes)
            shape.cover ((std::size_t) x, (float) (firstRow + 1), cover);

        if (cover.isClear())
            return;

        const auto onBlack = cover.over ({});

        for (auto y = firstRow; y < endRow; ++y)
        {
            auto* pixel = reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer (x, y));
            *pixel = overBackdrop ? cover.over (*pixel) : onBlack;
        }
    }

    const std::vector<ScannedShape>& shapes;
    const juce::Image::BitmapData& bitmap;
    std::vector<int> rows;
};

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

    ColumnPainter painter (scanned, bitmap);

    for (int x = 0; x < bitmap.width; ++x)
        painter.paint (x, backdropColumns.contains (x));
}

} // namespace fendracor
