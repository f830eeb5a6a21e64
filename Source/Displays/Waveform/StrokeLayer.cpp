#include "Displays/Waveform/StrokeLayer.h"

namespace fendracor
{

void StrokeLayer::paint (juce::Image& picture, float pixelsPerPoint, const juce::Path& line,
                         std::span<const Stroke> strokes)
{
    if (picture.isNull())
        return;

    jassert (picture.getFormat() == juce::Image::RGB || picture.getFormat() == juce::Image::ARGB);

    if (layer.getBounds() != picture.getBounds() || ! juce::exactlyEqual (pixelsPerPoint, layerScale)
        || line != layerLine || ! std::ranges::equal (strokes, layerStrokes))
        draw (picture.getBounds(), pixelsPerPoint, line, strokes);

    layOver (picture);
}

void StrokeLayer::draw (juce::Rectangle<int> size, float pixelsPerPoint, const juce::Path& line,
                        std::span<const Stroke> strokes)
{
    layerScale = pixelsPerPoint;
    layerLine = line;
    layerStrokes.assign (strokes.begin(), strokes.end());
    layer = juce::Image (juce::Image::ARGB, size.getWidth(), size.getHeight(), true, juce::SoftwareImageType());

    {
        juce::Graphics g (layer);
        g.addTransform (juce::AffineTransform::scale (pixelsPerPoint));

        for (const auto& [colour, thickness] : strokes)
        {
            g.setColour (colour);
            g.strokePath (line, juce::PathStrokeType (thickness));
        }
    }

    runs.clear();
    const juce::Image::BitmapData bitmap (layer, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < bitmap.height; ++y)
    {
        const auto* pixels = reinterpret_cast<const juce::PixelARGB*> (bitmap.getLinePointer (y));
        const auto isClear = [&] (int x) { return pixels[x].getAlpha() == 0; };

        for (int x = 0; x < bitmap.width;)
        {
            if (isClear (x))
            {
                ++x;
                continue;
            }

            const auto first = x;

            while (x < bitmap.width && ! isClear (x))
                ++x;

            runs.push_back ({ y, first, x });
        }
    }
}

void StrokeLayer::layOver (juce::Image& picture) const
{
    const juce::Image::BitmapData from (layer, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (picture, juce::Image::BitmapData::readWrite);

    // As drawing the layer as an image would blend it, but without visiting the pixels it leaves clear.
    const auto blendRuns = [&] (auto* pixelType)
    {
        using Pixel = std::remove_pointer_t<decltype (pixelType)>;

        for (const auto& [row, first, end] : runs)
        {
            const auto* source = reinterpret_cast<const juce::PixelARGB*> (from.getPixelPointer (first, row));
            auto* destination = reinterpret_cast<Pixel*> (to.getPixelPointer (first, row));

            for (auto x = first; x < end; ++x)
                (destination++)->blend (*source++);
        }
    };

    if (to.pixelFormat == juce::Image::RGB)
        blendRuns ((juce::PixelRGB*) nullptr);
    else
        blendRuns ((juce::PixelARGB*) nullptr);
}

} // namespace fendracor
