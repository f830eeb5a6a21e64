#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace fendracor
{

/** JUCE's software renderer, for the picture that a window's peer paints into, with one copy made faster: an opaque
    (RGB) image drawn at a whole-pixel position onto a 32-bit (ARGB) picture, at full opacity, within a clip of
    rectangles, is copied row by row, where JUCE converts and blends it pixel by pixel. The pixels that result are
    the very ones that JUCE's own drawing gives; every other drawing is JUCE's. A display that writes every pixel of
    its own can also be lent the part of the picture under it. The thread that paints the window.
*/
class WindowGraphicsContext final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    /** JUCE's, with room for the pixels that drawStraightInto() puts aside, which the caller keeps from one paint to
        the next, so that a paint neither allocates nor touches new memory.
    */
    WindowGraphicsContext (const juce::Image& imageToRenderOn, juce::Point<int> origin,
                           const juce::RectangleList<int>& initialClip, std::vector<juce::uint8>& roomForHiddenPixels)
        : LowLevelGraphicsSoftwareRenderer (imageToRenderOn, origin, initialClip), hiddenPixels (&roomForHiddenPixels)
    {
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override;

    /** Copies the image row by row if it can be, and says whether it was; if not, nothing has been drawn. */
    bool tryCopyingOpaqueImage (const juce::Image& image, const juce::AffineTransform& transform);

    using Drawing = std::function<void (juce::Image&)>;

    /** Lends the drawing the part of the picture that an area in the coordinates in force covers, if they only move
        it by whole pixels, the picture holds all of it and the clip is one of rectangles that meets it, and says
        whether it did. The drawing may write anywhere in that image: what it writes outside the clip is undone
        afterwards, so that the picture changes only inside the clip, as with JUCE's own drawing.
    */
    bool drawStraightInto (juce::Rectangle<int> area, const Drawing& draw);

private:
    std::vector<juce::uint8> ownRoom;
    std::vector<juce::uint8>* hiddenPixels = &ownRoom;
};

} // namespace fendracor
