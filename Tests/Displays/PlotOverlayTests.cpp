/*
 * Compares marks drawn straight onto a noisy picture with the same marks drawn into a PlotOverlay
 * and then laid over a copy of that picture. The other test checks for which area, pixel size and
 * scale an overlay counts as current. An overlay has to be redrawn before it is for anything, and
 * is for nothing again once forgotten.
 */
#include "Displays/Analyser/PlotOverlay.h"
#include "Harness/ReferencePicture.h"

#include <gtest/gtest.h>

namespace fendracor
{
namespace
{

/** An opaque picture of many colours, as a spectrogram is. */
juce::Image noisyPicture (juce::Point<int> pixels)
{
    // Seeded by the width, so that a given size yields the same picture on each run.
    juce::Random random (pixels.x);
    juce::Image picture (juce::Image::RGB, pixels.x, pixels.y, false, juce::SoftwareImageType());

    for (int y = 0; y < pixels.y; ++y)
        for (int x = 0; x < pixels.x; ++x)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()).withAlpha (1.0f));

    return picture;
}

/** Translucent lines, text and a fill over one another, with edges between pixels. */
void drawMarks (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x33ffffff));
    g.drawLine ({ 10.0f, 60.5f, 370.0f, 60.5f });
    g.drawLine ({ 123.3f, 10.0f, 123.3f, 212.0f });
    g.setColour (juce::Colour (0xffd3d3d3));
    g.setFont (juce::FontOptions (12.0f));
    g.drawText ("750 ms", juce::Rectangle (320, 55, 48, 12), juce::Justification::right);
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x80));
    g.fillRoundedRectangle ({ 100.0f, 50.0f, 120.0f, 30.0f }, 5.0f);
}

TEST (PlotOverlay, LaidOverAPictureItGivesWhatDrawingThereGives)
{
    const juce::Rectangle area { 10, 10, 360, 202 };

    for (const auto scale : { 1.0f, 2.0f })
    {
        SCOPED_TRACE (scale);
        // The area's size in physical pixels: 360 by 202 at scale 1, and 720 by 404 at scale 2.
        const auto pixels = (area.getBottomRight() - area.getPosition()) * scale;
        const auto picture = noisyPicture (pixels);

        auto drawnThere = picture.createCopy();
        {
            juce::Graphics g (drawnThere);
            // The move comes before the scaling: at scale 2 the area's corner (10, 10) goes to (0,
            // 0) and (370, 212) to (720, 404).
            g.addTransform (juce::AffineTransform::translation (-area.getPosition().toFloat()).scaled (scale));
            drawMarks (g);
        }

        PlotOverlay overlay;
        overlay.redraw (area, pixels, scale, drawMarks);
        ASSERT_TRUE (overlay.isFor (area, pixels, scale));
        auto laidOver = picture.createCopy();
        overlay.layOver (laidOver);

        const auto difference = compare (laidOver, drawnThere);
        EXPECT_TRUE (difference.sameSize);
        // Blending the marks with one another first and with the picture afterwards rounds at
        // other steps than drawing them there, so a small difference is allowed.
        EXPECT_LE (difference.largestDifference, PictureDifference::nearTolerance);
        // Without this, marks that drew nothing on either side would pass.
        EXPECT_NE (compare (picture, drawnThere).largestDifference, 0) << "the marks show";
    }
}

TEST (PlotOverlay, IsForNothingElseOnceForgotten)
{
    const juce::Rectangle area { 10, 10, 360, 202 };
    const juce::Point pixels { 360, 202 };
    PlotOverlay overlay;
    EXPECT_FALSE (overlay.isFor (area, pixels, 1.0f));

    overlay.redraw (area, pixels, 1.0f, drawMarks);
    EXPECT_TRUE (overlay.isFor (area, pixels, 1.0f));
    // Each of these three changes one thing alone, so none of area, pixels and scale can go
    // unchecked.
    EXPECT_FALSE (overlay.isFor (area, pixels, 2.0f));
    EXPECT_FALSE (overlay.isFor (area, { 360, 203 }, 1.0f));
    EXPECT_FALSE (overlay.isFor (area.withWidth (361), pixels, 1.0f));

    overlay.forget();
    EXPECT_FALSE (overlay.isFor (area, pixels, 1.0f));
}

} // namespace
} // namespace fendracor
