/*
 * Keeps a component's drawing as a picture and lays it over the window on each paint. The
 * component is drawn again only after a change of size or an invalidation, both of which clear
 * isCurrent. Laying the kept layer straight into the window is tried first, and JUCE's own image
 * drawing serves wherever that is refused.
 */
#include "Displays/OverlayCache.h"

#include "Displays/WindowGraphicsContext.h"

namespace fendracor
{

void OverlayCache::keep (juce::Component& component)
{
    jassert (! component.isOpaque());
    component.setCachedComponentImage (new OverlayCache (component));
}

void OverlayCache::paint (juce::Graphics& g)
{
    auto& context = g.getInternalContext();
    const auto scale = context.getPhysicalPixelScaleFactor();
    const auto bounds = owner.getLocalBounds();
    const auto imageBounds = bounds * scale;

    if (image.isNull() || image.getBounds() != imageBounds)
    {
        image = juce::Image (juce::Image::ARGB, std::max (1, imageBounds.getWidth()),
                             std::max (1, imageBounds.getHeight()), false);
        isCurrent = false;
    }

    if (! isCurrent)
    {
        // A new image is made uncleared and an old one still holds the last drawing, which would
        // show through the clear parts.
        image.clear (image.getBounds());
        {
            juce::Graphics imageGraphics (image);
            imageGraphics.addTransform (juce::AffineTransform::scale (scale));
            // True leaves the component's own alpha out of the picture, so that it is applied just
            // once, by the fill colour below.
            owner.paintEntireComponent (imageGraphics, true);
        }
        layer.keep (image, scale);
        isCurrent = true;
    }

    // JUCE blends a fully opaque fill's image pixel by pixel, without weighing it; so do the layer's runs.
    const auto colour = juce::Colours::black.withAlpha (owner.getAlpha());
    auto* window = dynamic_cast<WindowGraphicsContext*> (&context);

    // Equal bounds mean one picture pixel to each component pixel. If drawStraightInto() returns
    // false, the picture is still drawn below.
    if (window != nullptr && colour.getAlpha() == 0xff && image.getBounds() == bounds
        && window->drawStraightInto (bounds, [this] (juce::Image& under, std::span<const juce::Rectangle<int>> clip)
                                     { layer.layOver (under, clip); }))
        return;

    g.setColour (colour);
    g.drawImageTransformed (image,
                            juce::AffineTransform::scale ((float) bounds.getWidth() / (float) imageBounds.getWidth(),
                                                          (float) bounds.getHeight() / (float) imageBounds.getHeight()),
                            false);
}

} // namespace fendracor
