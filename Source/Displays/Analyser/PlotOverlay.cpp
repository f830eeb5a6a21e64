/*
 * Draws a layer once into a transparent image, keeps a list of the pixels that are not fully
 * transparent, and later blends just those onto each new picture. The recorded area, size and
 * scale tell isFor() whether the list still suits, and layOver() needs a picture of that size
 * because the stored positions index straight into it.
 */
#include "Displays/Analyser/PlotOverlay.h"

namespace fendracor
{

void PlotOverlay::redraw (juce::Rectangle<int> area, juce::Point<int> pixels, float scale, const Drawing& draw)
{
    drawnArea = area;
    drawnPixels = pixels;
    drawnScale = scale;
    isDrawn = true;
    dots.clear();

    // An empty size still counts as drawn, with no dots, so isFor() matches it.
    if (pixels.x < 1 || pixels.y < 1)
        return;

    juce::Image layer (juce::Image::ARGB, pixels.x, pixels.y, true, juce::SoftwareImageType());
    {
        juce::Graphics g (layer);
        // The corner moves to the origin before scaling: with it at (10, 20) and scale 2, point
        // (15, 20) lands on pixel (10, 0).
        g.addTransform (juce::AffineTransform::translation (-area.getPosition().toFloat()).scaled (scale));
        draw (g);
    }

    const juce::Image::BitmapData drawn (layer, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (const auto colour = *reinterpret_cast<const juce::PixelARGB*> (drawn.getPixelPointer (x, y));
                colour.getAlpha() > 0)
                dots.push_back ({ x, y, colour });
}

bool PlotOverlay::isFor (juce::Rectangle<int> area, juce::Point<int> pixels, float scale) const
{
    return isDrawn && area == drawnArea && pixels == drawnPixels && juce::exactlyEqual (scale, drawnScale);
}

void PlotOverlay::layOver (const juce::Image& picture) const
{
    jassert (picture.getFormat() == juce::Image::RGB && picture.getWidth() == drawnPixels.x
             && picture.getHeight() == drawnPixels.y);

    // As the renderer blends a translucent image onto an opaque one.
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readWrite);

    for (const auto& dot : dots)
        reinterpret_cast<juce::PixelRGB*> (pixels.getPixelPointer (dot.x, dot.y))->blend (dot.colour);
}

} // namespace fendracor
