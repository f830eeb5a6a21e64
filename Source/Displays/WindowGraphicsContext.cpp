#include "Displays/WindowGraphicsContext.h"

#include "Displays/PixelLayout.h"

#if FENDRACOR_FAST_DRAWING
#include "Displays/OpaqueRows.h"
#endif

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

/** A part of a picture that is lent to a drawing, as juce::Image::getClippedImage() gives, but pointed at the
    picture and the part anew for each drawing, so that only a part of a new size or format is made anew. It keeps
    no hold on the picture, which it only reaches while it is lent.
*/
class LentPart final : public juce::ImagePixelData
{
public:
    LentPart (juce::Image::PixelFormat format, juce::Rectangle<int> size)
        : ImagePixelData (format, size.getWidth(), size.getHeight())
    {
    }

    void lend (juce::ImagePixelData* picture, juce::Point<int> position)
    {
        source = picture;
        offset = position;
    }

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
    {
        auto context = source->createLowLevelContext();
        context->clipToRectangle ({ offset.x, offset.y, width, height });
        context->setOrigin (offset);
        return context;
    }

    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                               juce::Image::BitmapData::ReadWriteMode mode) override
    {
        source->initialiseBitmapData (bitmap, x + offset.x, y + offset.y, mode);

        if (mode != juce::Image::BitmapData::readOnly)
            sendDataChangeMessage();
    }

    Ptr clone() override
    {
        auto copy = source->createType()->create (pixelFormat, width, height, false);
        juce::Graphics (juce::Image (copy)).drawImageAt (juce::Image (this), 0, 0);
        return copy;
    }

    std::unique_ptr<juce::ImageType> createType() const override { return source->createType(); }

private:
    juce::ImagePixelData* source = nullptr;
    juce::Point<int> offset;
};

} // namespace

void WindowGraphicsContext::drawImage (const juce::Image& image, const juce::AffineTransform& transform)
{
    if (! tryCopyingOpaqueImage (image, transform))
        LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
}

bool WindowGraphicsContext::tryCopyingOpaqueImage (const juce::Image& image, const juce::AffineTransform& transform)
{
#if ! FENDRACOR_FAST_DRAWING
    juce::ignoreUnused (image, transform);
    return false;
#else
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
#endif
}

bool WindowGraphicsContext::drawStraightInto (juce::Rectangle<int> area, const Drawing& draw)
{
    auto& state = *stack;
    const auto* clip = dynamic_cast<const RectangleClip*> (state.clip.get());
    const auto position = wholePixelPosition (state.transform, {});

    if (clip == nullptr || ! position)
        return false;

    const auto inPicture = area + *position;

    if (inPicture.isEmpty() || ! state.image.getBounds().contains (inPicture)
        || ! clip->clip.intersectsRectangle (inPicture)
        || ! hasPlainPixels (juce::Image::BitmapData (state.image, juce::Image::BitmapData::readOnly)))
        return false;

    // Where something in front hides part of the area (the side panel, say), the clip leaves it out, and so does
    // the drawing: nothing there is drawn only to be put back.
    auto& [clipInArea, lent] = *room;
    clipInArea.clear();

    for (const auto& rectangle : clip->clip)
        if (const auto part = rectangle.getIntersection (inPicture); ! part.isEmpty())
            clipInArea.push_back (part - inPicture.getPosition());

    if (lent.isNull() || lent.getBounds() != inPicture.withZeroOrigin() || lent.getFormat() != state.image.getFormat())
        lent = juce::Image (new LentPart (state.image.getFormat(), inPicture));

    // The drawing is handed a picture, not this context, so it cannot ask for the room while it is in use.
    auto* part = static_cast<LentPart*> (lent.getPixelData().get());
    part->lend (state.image.getPixelData().get(), inPicture.getPosition());
    draw (lent, clipInArea);
    part->lend (nullptr, {});
    return true;
}

} // namespace fendracor
