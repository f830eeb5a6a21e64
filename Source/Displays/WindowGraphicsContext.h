#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>
#include <vector>

namespace fendracor
{

/** JUCE's software renderer, for the picture that a window's peer paints into, with one copy made faster: an opaque
    (RGB) image drawn at a whole-pixel position onto a 32-bit (ARGB) picture, at full opacity, within a clip of
    rectangles, is copied row by row, where JUCE converts and blends it pixel by pixel. The pixels that result are
    the very ones that JUCE's own drawing gives; every other drawing is JUCE's. A display that can keep to a clip of
    rectangles can also be lent the part of the picture under it. The copy relies on the byte order of JUCE's pixels
    on Linux (see PixelLayout.h); elsewhere the images are drawn as JUCE draws them. The thread that paints the window.
*/
class WindowGraphicsContext final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    /** What the contexts of one window keep from one paint to the next, so that lending a picture does not
        allocate.
    */
    struct Room
    {
        std::vector<juce::Rectangle<int>> clip; ///< Told to a drawing
        juce::Image lent;                       ///< The part of the picture lent to a drawing, once made
    };

    /** JUCE's, with a room of its own. */
    WindowGraphicsContext (const juce::Image& imageToRenderOn)
        : WindowGraphicsContext (imageToRenderOn, {}, imageToRenderOn.getBounds(), ownRoom)
    {
    }

    WindowGraphicsContext (const juce::Image& imageToRenderOn, juce::Point<int> origin,
                           const juce::RectangleList<int>& initialClip)
        : WindowGraphicsContext (imageToRenderOn, origin, initialClip, ownRoom)
    {
    }

    /** JUCE's, with a room that the caller keeps from one paint to the next. */
    WindowGraphicsContext (const juce::Image& imageToRenderOn, juce::Point<int> origin,
                           const juce::RectangleList<int>& initialClip, Room& roomToKeep)
        : LowLevelGraphicsSoftwareRenderer (imageToRenderOn, origin, initialClip), room (&roomToKeep)
    {
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override;

    /** Copies the image row by row if it can be, and says whether it was; if not, nothing has been drawn. */
    bool tryCopyingOpaqueImage (const juce::Image& image, const juce::AffineTransform& transform);

    /** Draws into the image it is lent, within the clip: rectangles of that image that do not overlap. It is called
        at once, and keeps neither.
    */
    using Drawing = juce::FixedSizeFunction<64, void (juce::Image&, std::span<const juce::Rectangle<int>> clip)>;

    /** Lends the drawing the part of the picture that an area in the coordinates in force covers, if they only move
        it by whole pixels, the picture holds all of it, its pixels lie as our drawings write them (hasPlainPixels)
        and the clip is one of rectangles that meets it, and says whether it did. The drawing is told the part of the
        clip that lies in the area, and must write nothing outside it, so that the picture changes only inside the
        clip, as with JUCE's own drawing.
    */
    bool drawStraightInto (juce::Rectangle<int> area, const Drawing& draw);

private:
    Room ownRoom;
    Room* room;
};

} // namespace fendracor
