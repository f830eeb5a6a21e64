/*
 * Reduces a mostly clear drawing to the runs of pixels it covers, and blends those over pictures.
 * draw() renders into a cleared ARGB image and hands it to keep(), which scans it row by row and
 * stores each run's place in runs and its pixels in runPixels. layOver() walks both side by side,
 * so their order must match. Until a layer has been kept, drawnSize is empty and layOver() changes
 * nothing.
 */
#include "Displays/Waveform/OverlayLayer.h"

#include "Displays/PixelLayout.h"

namespace fendracor
{

void OverlayLayer::draw (juce::Rectangle<int> size, float pixelsPerPoint,
                         const std::function<void (juce::Graphics&)>& drawing)
{
    juce::Image layer (juce::Image::ARGB, size.getWidth(), size.getHeight(), true, juce::SoftwareImageType());

    {
        juce::Graphics g (layer);
        g.addTransform (juce::AffineTransform::scale (pixelsPerPoint));
        drawing (g);
    }

    keep (layer, pixelsPerPoint);
}

void OverlayLayer::keep (const juce::Image& layer, float pixelsPerPoint)
{
    jassert (layer.getFormat() == juce::Image::ARGB);
    scale = pixelsPerPoint;
    drawnSize = layer.getBounds();
    runs.clear();
    runPixels.clear();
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

            // The end is exclusive: covered columns 3 to 5 give first 3 and end 6, with three
            // pixels stored.
            runs.push_back ({ y, first, x });
            runPixels.insert (runPixels.end(), pixels + first, pixels + x);
        }
    }
}

void OverlayLayer::layOver (juce::Image& picture, std::span<const juce::Rectangle<int>> areaToWrite) const
{
    jassert (picture.getFormat() == juce::Image::RGB || picture.getFormat() == juce::Image::ARGB);
    jassert (picture.getBounds() == drawnSize);

    // The runs hold the layer's own rows and columns, which would point outside the memory of a
    // smaller picture. The assertions above do nothing in release builds.
    if (picture.isNull() || picture.getBounds() != drawnSize)
        return;

    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::readWrite);

    // Pixels that lie otherwise than those blended would be garbled.
    if (! hasPlainPixels (bitmap))
        return;

    // As drawing the layer as an image would blend it, but without visiting the pixels it leaves clear.
    const auto blendRuns = [&] (auto* pixelType)
    {
        using Pixel = std::remove_pointer_t<decltype (pixelType)>;
        const auto* source = runPixels.data();

        for (const auto& [row, first, end] : runs)
        {
            for (const auto& rectangle : areaToWrite)
            {
                if (row < rectangle.getY() || rectangle.getBottom() <= row)
                    continue;

                // For a run from 10 to 20 and a rectangle from 15 to 40, columns 15 to 19 are
                // blended, starting with source[5]. Where the two do not meet, from is not below
                // to and the loop does nothing.
                const auto from = std::max (first, rectangle.getX()), to = std::min (end, rectangle.getRight());
                auto* destination = reinterpret_cast<Pixel*> (bitmap.getPixelPointer (from, row));

                for (auto x = from; x < to; ++x)
                    (destination++)->blend (source[x - first]);
            }

            // Moves on by the whole run even if no rectangle touched it, since the next run's
            // pixels start right behind.
            source += end - first;
        }
    };

    if (bitmap.pixelFormat == juce::Image::RGB)
        blendRuns ((juce::PixelRGB*) nullptr);
    else
        blendRuns ((juce::PixelARGB*) nullptr);
}

} // namespace fendracor
