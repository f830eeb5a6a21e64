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

    /** Adds the opacity of the row that ends at that height: full inside the stroke, the fill's below it. */
    void addOpacity (float rowBottom, float weight, Row& opacity) const
    {
        const auto shareBelow = [=] (float edge) { return std::min (std::max (rowBottom - edge, 0.0f), 1.0f); };

        for (std::size_t x = 0; x < opacity.size(); ++x)
            opacity[x] += weight * (shareBelow (top[x]) - (1.0f - TraceShape::fillAlpha) * shareBelow (bottom[x]));
    }

private:
    Row top, bottom;
    float offset;
};

/** A shape in the pixels of the layer. */
class ScannedShape
{
public:
    ScannedShape (const TraceShape& shape, float scale, juce::Rectangle<int> pixels)
        : colour { 255.0f, (float) shape.colour.getRed(), (float) shape.colour.getGreen(),
                   (float) shape.colour.getBlue() },
          sections { CrossSections ((std::size_t) pixels.getWidth(), 0.25f),
                     CrossSections ((std::size_t) pixels.getWidth(), 0.75f) }
    {
        const auto radius = 0.5f * shape.thickness * scale;
        highest = baseline = (float) pixels.getHeight() - radius;

        for (std::size_t i = 1; i < shape.points.size(); ++i)
        {
            highest = std::min (highest, shape.points[i].y * scale - radius);

            for (auto& section : sections)
                section.addSegment (shape.points[i - 1] * scale, shape.points[i] * scale, radius);
        }
    }

    bool reachesRow (int y) const { return (float) (y + 1) > highest; }

    /** Lays one row of the shape over premultiplied alpha, red, green and blue. */
    void blendRow (int y, std::array<Row, 4>& channels, Row& opacity) const
    {
        // The outline is closed along the bottom edge.
        const auto rowBottom = (float) (y + 1);
        const auto closingLine = std::clamp (rowBottom - baseline, 0.0f, 1.0f);
        std::ranges::fill (opacity, closingLine);

        for (const auto& section : sections)
            section.addOpacity (rowBottom, (1.0f - closingLine) / (float) sections.size(), opacity);

        for (std::size_t channel = 0; channel < channels.size(); ++channel)
        {
            auto& row = channels[channel];
            const auto value = colour[channel];

            for (std::size_t x = 0; x < row.size(); ++x)
                row[x] += (value - row[x]) * opacity[x];
        }
    }

private:
    std::array<float, 4> colour;
    std::array<CrossSections, 2> sections; ///< Two to a column, which smooths steep lines
    float highest = 0.0f, baseline = 0.0f;
};

void render (const std::vector<ScannedShape>& shapes, juce::Image& image)
{
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
    const auto width = (std::size_t) bitmap.width;

    std::array<Row, 4> channels;
    Row opacity (width);

    for (int y = 0; y < bitmap.height; ++y)
    {
        auto* pixels = reinterpret_cast<juce::uint32*> (bitmap.getLinePointer (y));

        if (std::ranges::none_of (shapes, [y] (const auto& shape) { return shape.reachesRow (y); }))
        {
            juce::zeromem (pixels, width * sizeof (*pixels));
            continue;
        }

        for (auto& channel : channels)
            channel.assign (width, 0.0f);

        for (const auto& shape : shapes)
            if (shape.reachesRow (y))
                shape.blendRow (y, channels, opacity);

        const auto& [alpha, red, green, blue] = channels;
        const auto toByte = [] (float value) { return (juce::uint32) (int) (value + 0.5f); };

        for (std::size_t x = 0; x < width; ++x)
            pixels[x] = toByte (alpha[x]) << 24 | toByte (red[x]) << 16 | toByte (green[x]) << 8 | toByte (blue[x]);
    }
}

} // namespace

void TraceRenderer::paint (juce::Graphics& g, const std::vector<TraceShape>& shapes, float width, float height)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const juce::Rectangle pixels (juce::roundToInt (width * scale), juce::roundToInt (height * scale));

    if (shapes.empty() || pixels.isEmpty())
        return;

    if (layer.getBounds() != pixels)
        layer =
            juce::Image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), false, juce::SoftwareImageType());

    std::vector<ScannedShape> scanned;

    for (const auto& shape : shapes)
        scanned.emplace_back (shape, scale, pixels);

    render (scanned, layer);

    const juce::Graphics::ScopedSaveState state (g);
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImage (layer, { width, height });
}

} // namespace fendracor
