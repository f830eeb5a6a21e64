#include "Displays/WindowGraphicsContext.h"

#include "Displays/OpaqueRows.h"

#include <optional>

namespace fendracor
{
namespace
{

using RectangleClip =
    juce::RenderingHelpers::ClipRegions::RectangleListRegion<juce::RenderingHelpers::SoftwareRendererSavedState>;

/** Beyond this, JUCE's own fixed-point positions would overflow; such a drawing is left to JUCE. */
constexpr float farthestPosition = 1 << 22;

/** Where the image's top left lands in the picture, if the transform and the one in force only move it by whole
    pixels.
*/
std::optional<juce::Point<int>> wholePixelPosition (const juce::RenderingHelpers::TranslationOrTransform& inForce,
                                                    const juce::AffineTransform& transform)
{
    if (! inForce.isOnlyTranslated || ! transform.isOnlyTranslation())
        return {};

    const auto x = transform.getTranslationX(), y = transform.getTranslationY();

    if (std::abs (x) > farthestPosition || std::abs (y) > farthestPosition || ! juce::exactlyEqual (x, std::floor (x))
        || ! juce::exactlyEqual (y, std::floor (y)))
        return {};

    return inForce.offset + juce::Point ((int) x, (int) y);
}

} // namespace

void WindowGraphicsContext::drawImage (const juce::Image& image, const juce::AffineTransform& transform)
{
    if (! tryCopyingOpaqueImage (image, transform))
        LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
}

bool WindowGraphicsContext::tryCopyingOpaqueImage (const juce::Image& image, const juce::AffineTransform& transform)
{
    auto& state = *stack;

    if (image.getFormat() != juce::Image::RGB || state.image.getFormat() != juce::Image::ARGB
        || state.fillType.colour.getAlpha() != 0xff)
        return false;

    const auto* clip = dynamic_cast<const RectangleClip*> (state.clip.get());
    const auto position = wholePixelPosition (state.transform, transform);

    if (clip == nullptr || ! position)
        return false;

    const auto area = (image.getBounds() + *position).getIntersection (state.image.getBounds());

    if (area.isEmpty())
        return true;

    const juce::Image::BitmapData source (image, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData dest (state.image, juce::Image::BitmapData::readWrite);

    if (source.pixelStride != (int) sizeof (juce::PixelRGB) || dest.pixelStride != (int) sizeof (juce::PixelARGB))
        return false;

    for (const auto& rectangle : clip->clip)
    {
        const auto part = rectangle.getIntersection (area);

        for (int y = part.getY(); y < part.getBottom(); ++y)
            copyOpaqueRow (dest.getPixelPointer (part.getX(), y),
                           source.getPixelPointer (part.getX() - position->x, y - position->y), part.getWidth());
    }

    return true;
}

std::optional<juce::Image> WindowGraphicsContext::getPictureUnder (juce::Rectangle<int> area)
{
    auto& state = *stack;
    const auto* clip = dynamic_cast<const RectangleClip*> (state.clip.get());
    const auto position = wholePixelPosition (state.transform, {});

    if (clip == nullptr || ! position)
        return {};

    const auto inPicture = area + *position;

    if (inPicture.isEmpty() || ! state.image.getBounds().contains (inPicture)
        || ! clip->clip.containsRectangle (inPicture))
        return {};

    return state.image.getClippedImage (inPicture);
}

} // namespace fendracor
