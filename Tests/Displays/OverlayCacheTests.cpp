/*
 * Paints two equal windows, one with its label kept by OverlayCache and one with JUCE's own
 * buffering, and demands the same pixels from both. A PaintCase says how the painting is clipped,
 * scaled, cropped or faded, and the fixture applies it to both windows alike. Painting more than
 * once within a test matters, because the later paintings can come from a picture kept earlier,
 * which must be neither inexact nor out of date.
 */
#include "Displays/OverlayCache.h"
#include "Displays/WindowLookAndFeel.h"
#include "Harness/ReferencePicture.h"

namespace fendracor
{
namespace
{

constexpr int windowWidth = 200, windowHeight = 100;

/** Stands for the waveform: opaque, and of random pixels, so that a blend that is one step off shows. */
struct NoisyDisplay : juce::Component
{
    NoisyDisplay()
    {
        setOpaque (true);
        // The fixed seed gives both windows the same noise, so a difference between their pictures
        // can come from the label alone.
        juce::Random random (7);

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                picture.setPixelAt (x, y,
                                    juce::Colour ((juce::uint32) random.nextInt()).withAlpha ((juce::uint8) 0xff));
    }

    void paint (juce::Graphics& g) override { g.drawImageAt (picture, 0, 0); }

    // The image starts with undefined pixels, so the constructor has to set every one of them.
    juce::Image picture { juce::Image::ARGB, windowWidth, windowHeight, false, juce::SoftwareImageType() };
};

/** A window with a readout over a display, its label kept by JUCE or by an OverlayCache. */
struct Window
{
    explicit Window (bool overlayCache)
    {
        window.setSize (windowWidth, windowHeight);
        display.setBounds (window.getLocalBounds());
        // The display is added before the label and therefore lies behind it.
        window.addAndMakeVisible (display);

        label.setFont (juce::FontOptions (22.0f, juce::Font::bold));
        label.setJustificationType (juce::Justification::centredRight);
        label.setColour (juce::Label::textColourId, juce::Colour (0xffffc896));
        label.setText ("-16.0 dB", juce::dontSendNotification);
        label.setBounds (20, 30, 150, 24);
        window.addAndMakeVisible (label);

        if (overlayCache)
            OverlayCache::keep (label);
        else
            label.setBufferedToImage (true);
    }

    /** As the window's peer paints the region, onto a cleared 32-bit picture whose top left is at the origin. */
    juce::Image paint (juce::Rectangle<int> pictureArea, const juce::RectangleList<int>& region,
                       const std::function<void (juce::Graphics&)>& setUp)
    {
        juce::Image picture (juce::Image::ARGB, pictureArea.getWidth(), pictureArea.getHeight(), true,
                             juce::SoftwareImageType());
        // The negated position moves the window under the picture: for an area at (60, 20), that
        // point of the window lands on the picture's (0, 0).
        const auto context =
            window.getLookAndFeel().createGraphicsContext (picture, -pictureArea.getPosition(), region);
        juce::Graphics g (*context);
        // A case written with {} holds an empty function, and calling that would throw.
        if (setUp)
            setUp (g);

        window.paintEntireComponent (g, true);
        return picture;
    }

    juce::Component window;
    NoisyDisplay display;
    juce::Label label;
};

// The defaults paint the whole window unchanged, so a case names just what differs. The cases are
// filled in by position, so a new member in between would shift their values.
struct PaintCase
{
    const char* name;
    std::function<void (juce::Graphics&)> setUp = [] (juce::Graphics&) {};
    juce::Rectangle<int> pictureArea { windowWidth, windowHeight };
    juce::RectangleList<int> region { juce::Rectangle (windowWidth, windowHeight) };
    float labelAlpha = 1.0f;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo (const PaintCase& paintCase, std::ostream* stream)
{
    *stream << paintCase.name;
}

// The label covers x 20 to 170 and y 30 to 54. The region of the second case ends at x = 140 and y
// = 45 and so cuts it on the left, the right and below. The excluded square takes a notch out of
// its lower edge, which leaves a clip that is no single rectangle, and the ellipse crosses it with
// soft edges.
const PaintCase paintCases[] {
    { "WholeWindow" },
    { "RegionCutsTheLabel", {}, { windowWidth, windowHeight }, juce::Rectangle (60, 20, 80, 25) },
    { "SomethingInFront",
      [] (juce::Graphics& g) {
          g.excludeClipRegion ({ 90, 35, 30, 30 });
      } },
    { "PictureHoldsPartOfTheLabel", {}, { 60, 20, 140, 60 }, juce::Rectangle (60, 20, 140, 60) },
    { "ScaledWindow", [] (juce::Graphics& g) { g.addTransform (juce::AffineTransform::scale (1.5f)); } },
    { "PathClip",
      [] (juce::Graphics& g)
      {
          juce::Path path;
          path.addEllipse (30.0f, 20.0f, 120.0f, 50.0f);
          g.reduceClipRegion (path);
      } },
    { .name = "TranslucentLabel", .labelAlpha = 0.6f },
};

// Members are built in this order: painting takes a window of ours, so it has to come after ours
// and goes before it.
struct OverlayCachePaints : testing::TestWithParam<PaintCase>
{
    const PaintCase& paintCase = GetParam();
    Window ours { true }, juces { false };
    const WindowPainting painting { ours.window };

    OverlayCachePaints()
    {
        for (auto* window : { &ours, &juces })
            window->label.setAlpha (paintCase.labelAlpha);
    }

    void expectTheSamePixels()
    {
        const auto expected = juces.paint (paintCase.pictureArea, paintCase.region, paintCase.setUp);
        const auto difference =
            compare (ours.paint (paintCase.pictureArea, paintCase.region, paintCase.setUp), expected);
        EXPECT_TRUE (difference.sameSize);
        EXPECT_EQ (difference.largestDifference, 0);
    }
};

TEST_P (OverlayCachePaints, TheVeryPixelsOfABufferedComponent)
{
    expectTheSamePixels();
    expectTheSamePixels(); // From the kept picture
}

TEST_P (OverlayCachePaints, ShowsWhatChanged)
{
    // This first painting gives the cache a picture that the changes below can make stale.
    expectTheSamePixels();

    for (auto* window : { &ours, &juces })
    {
        window->label.setText ("-3.5 dB", juce::dontSendNotification);
        window->label.setColour (juce::Label::textColourId, juce::Colours::aquamarine);
    }

    expectTheSamePixels();

    // Both place and size change, from 150 by 24 to 90 by 30, so a picture kept at the old size no
    // longer fits.
    for (auto* window : { &ours, &juces })
        window->label.setBounds (35, 50, 90, 30);

    expectTheSamePixels();
}

// The case's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P (Cases, OverlayCachePaints, testing::ValuesIn (paintCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

} // namespace
} // namespace fendracor
