/*
 * Draws onto seeded noise through WindowGraphicsContext and through JUCE's software renderer, and
 * demands the same pixels from both. One table of cases covers images copied onto a picture, the
 * other covers an area of the picture lent to a callback that draws into it. Both fixtures give
 * the two renderers equal backgrounds and the same origin, repaint region and clip before drawing.
 * A case also states whether the direct way must be taken, and a refusal must leave the picture as
 * it was. Single tests cover a part of a larger image, the layout of pixels and heap use across
 * paints.
 */
#include "Displays/WindowGraphicsContext.h"
#include "Harness/RealtimeWatch.h"
#include "Harness/ReferencePicture.h"
#include "Harness/WideOpaquePixels.h"

namespace fendracor
{
namespace
{

constexpr int windowWidth = 120, windowHeight = 90;

/** Random pixels, each opaque in an RGB image and of any alpha in an ARGB one. */
juce::Image noise (juce::Image::PixelFormat format, int width, int height, int seed)
{
    // Left uncleared, since the loops write each pixel. The same format, size and seed give the
    // same picture again, which the comparisons rely on for equal backgrounds.
    juce::Image image (format, width, height, false, juce::SoftwareImageType());
    juce::Random random (seed);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()));

    return image;
}

/** One drawing of an image onto a window's picture, set up as the window's peer and a component's paint set it. */
struct DrawCase
{
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores, or GoogleTest rejects it.
    const char* name;
    juce::AffineTransform transform;
    // What tryCopyingOpaqueImage must return, which is not whether a pixel changes: WhollyOutside
    // starts at column 125 of a window 120 wide and still expects true.
    bool copiedRowByRow;
    std::function<void (juce::Graphics&)> setUp = [] (juce::Graphics&) {};
    juce::Point<int> origin {};
    // In the picture's own pixels, so the origin does not move it. In the peer's case the image
    // lands at column -7 + 12 - 3 = 2 and row -4 + 9 + 5 = 10, and the region leaves columns 2 to
    // 39 of rows 10 to 29 and columns 50 and 51 of rows 40 to 49.
    juce::RectangleList<int> repaintRegion { juce::Rectangle (windowWidth, windowHeight) };
    juce::Image::PixelFormat sourceFormat = juce::Image::RGB, targetFormat = juce::Image::ARGB;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the bytes of the struct.
void PrintTo (const DrawCase& drawCase, std::ostream* stream)
{
    *stream << drawCase.name;
}

// add() cuts rectangles against those already in the list, so arguments that overlap still give a
// list without overlaps.
juce::RectangleList<int> listOf (std::initializer_list<juce::Rectangle<int>> rectangles)
{
    juce::RectangleList<int> list;

    for (const auto& rectangle : rectangles)
        list.add (rectangle);

    return list;
}

// A clip that no list of rectangles describes exactly. It cuts off the top left corner, at (10,
// 7), of what most cases draw, so ignoring it would change pixels.
juce::Path ellipse()
{
    juce::Path path;
    path.addEllipse (5.0f, 5.0f, 80.0f, 60.0f);
    return path;
}

// The cases marked true move an opaque image by whole pixels, at full opacity and under a clip of
// rectangles, onto an ARGB picture. Each case marked false departs from one of these conditions,
// AlmostOpaque by a single step of 255.
const DrawCase drawCases[] {
    { "WholePicture", juce::AffineTransform::translation (10, 7), true },
    { "OneRectangle", juce::AffineTransform::translation (10, 7), true,
      [] (juce::Graphics& g) { g.reduceClipRegion (20, 15, 25, 18); } },
    { "SeveralRectangles", juce::AffineTransform::translation (10, 7), true,
      [] (juce::Graphics& g)
      {
          // The image covers columns 10 to 59 and rows 7 to 46, so each rectangle lets through a
          // piece with its own start in the source: the second begins at source column 40 - 10 =
          // 30 and row 20 - 7 = 13.
          g.reduceClipRegion (listOf ({ { 0, 0, 30, 30 }, { 40, 20, 50, 10 }, { 15, 35, 70, 20 } }));
          // A hole inside the first rectangle, which splits rows 10 to 14 there into columns 10 to
          // 19 and 25 to 29.
          g.excludeClipRegion ({ 20, 10, 5, 5 });
      } },
    { "PeersOriginAndRegionWithATranslation",
      juce::AffineTransform::translation (-3, 5),
      true,
      [] (juce::Graphics& g) { g.setOrigin (12, 9); },
      { -7, -4 },
      listOf ({ { 0, 0, 40, 30 }, { 50, 40, 60, 45 } }) },
    { "PartlyOutsideLeftAndTop", juce::AffineTransform::translation (-13, -21), true },
    { "PartlyOutsideRightAndBottom", juce::AffineTransform::translation (windowWidth - 17, windowHeight - 9), true },
    { "WhollyOutside", juce::AffineTransform::translation (windowWidth + 5, 10), true },
    { "HalfPixel", juce::AffineTransform::translation (10.5f, 7), false },
    { "Scaled", juce::AffineTransform::scale (1.5f).translated (3, 4), false },
    { "InAScaledContext", juce::AffineTransform::translation (10, 7), false,
      [] (juce::Graphics& g) { g.addTransform (juce::AffineTransform::scale (2.0f)); } },
    { "Rotated", juce::AffineTransform::rotation (0.3f).translated (20, 0), false },
    { "HalfOpaque", juce::AffineTransform::translation (10, 7), false,
      [] (juce::Graphics& g) { g.setOpacity (0.5f); } },
    { "AlmostOpaque", juce::AffineTransform::translation (10, 7), false,
      [] (juce::Graphics& g) { g.setOpacity (254.0f / 255.0f); } },
    { "PathClip", juce::AffineTransform::translation (10, 7), false,
      [] (juce::Graphics& g) { g.reduceClipRegion (ellipse()); } },
    { .name = "TranslucentSource",
      .transform = juce::AffineTransform::translation (10, 7),
      .copiedRowByRow = false,
      .sourceFormat = juce::Image::ARGB },
    { .name = "OpaqueTarget",
      .transform = juce::AffineTransform::translation (10, 7),
      .copiedRowByRow = false,
      .targetFormat = juce::Image::RGB },
};

struct WindowGraphicsContextDraws : testing::TestWithParam<DrawCase>
{
    // Must stay above source, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    const DrawCase& drawCase = GetParam();
    const juce::Image source = noise (drawCase.sourceFormat, 50, 40, 1);

    // Makes a new picture at each call, because copies of a juce::Image share their pixels. The
    // seed differs from the source's, so that copied pixels stand out from the background.
    juce::Image target() const { return noise (drawCase.targetFormat, windowWidth, windowHeight, 2); }

    /** The picture after the drawing, done by the given context's call. */
    template <typename Context>
    juce::Image drawnBy (const std::function<void (Context&)>& draw) const
    {
        auto picture = target();
        Context context (picture, drawCase.origin, drawCase.repaintRegion);
        juce::Graphics g (context);

        // Calling an empty std::function would throw.
        if (drawCase.setUp)
            drawCase.setUp (g);

        draw (context);
        return picture;
    }
};

// Goes through drawImage, so it judges only the pixels and would pass even if no row were ever
// copied directly. The next test pins down which way is taken.
TEST_P (WindowGraphicsContextDraws, TheVeryPixelsOfJucesOwnDrawing)
{
    const auto juces = drawnBy<juce::LowLevelGraphicsSoftwareRenderer> (
        [&] (auto& context) { context.drawImage (source, drawCase.transform); });
    const auto ours =
        drawnBy<WindowGraphicsContext> ([&] (auto& context) { context.drawImage (source, drawCase.transform); });

    const auto difference = compare (ours, juces);
    EXPECT_TRUE (difference.sameSize);
    EXPECT_EQ (difference.largestDifference, 0);
}

TEST_P (WindowGraphicsContextDraws, CopiesRowByRowOnlyWhereThatIsExact)
{
    auto copied = false;
    const auto picture = drawnBy<WindowGraphicsContext> (
        [&] (auto& context) { copied = context.tryCopyingOpaqueImage (source, drawCase.transform); });

    EXPECT_EQ (copied, drawCase.copiedRowByRow);

    if (! copied)
    {
        // A refusal has to come before the first write, or stray rows would remain under whatever
        // is drawn next.
        EXPECT_EQ (compare (picture, target()).largestDifference, 0) << "drew although it said it did not";
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, WindowGraphicsContextDraws, testing::ValuesIn (drawCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (WindowGraphicsContext, CopiesFromAPartOfALargerPicture)
{
    const auto whole = noise (juce::Image::RGB, 80, 60, 3);
    // Shares the pixels of the larger image: its pixel (0, 0) is (10, 5) there, and one row is as
    // far from the next as in the image 80 wide. Copying as if rows were 50 pixels apart would go
    // wrong from the second row on.
    const auto part = whole.getClippedImage ({ 10, 5, 50, 40 });
    // createCopy gives each renderer pixels of its own; plain assignment would let both draw into
    // one picture.
    auto juces = noise (juce::Image::ARGB, windowWidth, windowHeight, 2), ours = juces.createCopy();

    juce::LowLevelGraphicsSoftwareRenderer (juces).drawImage (part, juce::AffineTransform::translation (30, 20));
    WindowGraphicsContext oursContext (ours);
    ASSERT_TRUE (oursContext.tryCopyingOpaqueImage (part, juce::AffineTransform::translation (30, 20)));

    EXPECT_EQ (compare (ours, juces).largestDifference, 0);
}

/** A display's area drawn straight into the window's picture, under a clip set up as a paint sets it. */
struct StraightCase
{
    const char* name;
    // Whether drawStraightInto must hand the area to the callback and return true.
    bool lent;
    std::function<void (juce::Graphics&)> setUp = [] (juce::Graphics&) {};
    // In the context's coordinates, so origins move it. In the peer's case it lands at (2, 10),
    // and the clip, counted from the area's corner, comes to 38 by 20 pixels at (0, 0) and 12 by
    // 15 at (48, 30).
    juce::Rectangle<int> area { 10, 7, 60, 45 };
    juce::Point<int> origin {};
    juce::RectangleList<int> repaintRegion { juce::Rectangle (windowWidth, windowHeight) };
};

void PrintTo (const StraightCase& straightCase, std::ostream* stream)
{
    *stream << straightCase.name;
}

// A clip may cut the area and it is still lent, but the area itself must lie within the picture:
// PartlyOutsideThePicture starts at column -5 and is refused, although 55 of its 60 columns are
// inside.
const StraightCase straightCases[] {
    { "WholeArea", true },
    { "SomethingInFrontOfTheMiddle", true,
      [] (juce::Graphics& g) {
          // Leaves a ring around the hole, which takes several rectangles to describe.
          g.excludeClipRegion ({ 30, 20, 25, 15 });
      } },
    { "SomethingInFrontOfACorner", true,
      [] (juce::Graphics& g) {
          g.excludeClipRegion ({ 50, 0, 70, 30 });
      } },
    { "SomethingInFrontOfTheRightSide", true,
      [] (juce::Graphics& g) {
          // Covers the area's full height from column 50 on, so what remains is one rectangle 40
          // wide.
          g.excludeClipRegion ({ 50, 0, 70, 90 });
      } },
    { "SeveralRectangles", true,
      [] (juce::Graphics& g)
      {
          g.reduceClipRegion (listOf ({ { 0, 0, 30, 30 }, { 40, 20, 50, 10 }, { 15, 35, 70, 20 } }));
          g.excludeClipRegion ({ 20, 10, 5, 5 });
      } },
    { "PeersOriginAndRegionWithATranslation",
      true,
      [] (juce::Graphics& g) { g.setOrigin (12, 9); },
      { -3, 5, 60, 45 },
      { -7, -4 },
      listOf ({ { 0, 0, 40, 30 }, { 50, 40, 60, 45 } }) },
    { "ClipMissesTheArea", false, [] (juce::Graphics& g) { g.reduceClipRegion (80, 60, 20, 20); } },
    { "PartlyOutsideThePicture", false, [] (juce::Graphics&) {}, { -5, 7, 60, 45 } },
    { "HalfPixel", false, [] (juce::Graphics& g) { g.addTransform (juce::AffineTransform::translation (0.5f, 0)); } },
    { "InAScaledContext", false, [] (juce::Graphics& g) { g.addTransform (juce::AffineTransform::scale (2.0f)); } },
    { "PathClip", false, [] (juce::Graphics& g) { g.reduceClipRegion (ellipse()); } },
};

struct WindowGraphicsContextDrawsStraight : testing::TestWithParam<StraightCase>
{
    const StraightCase& straightCase = GetParam();
    const juce::Image drawing =
        noise (juce::Image::RGB, straightCase.area.getWidth(), straightCase.area.getHeight(), 4);
    // Kept unchanged as the measure of whether anything was drawn, so drawnBy works on copies with
    // pixels of their own.
    const juce::Image before = noise (juce::Image::ARGB, windowWidth, windowHeight, 2);

    /** The picture after the given context's call. */
    template <typename Context>
    juce::Image drawnBy (const std::function<void (Context&)>& draw) const
    {
        auto picture = before.createCopy();
        Context context (picture, straightCase.origin, straightCase.repaintRegion);
        juce::Graphics g (context);
        straightCase.setUp (g);
        draw (context);
        return picture;
    }
};

TEST_P (WindowGraphicsContextDrawsStraight, ChangesOnlyWhatTheClipLetsJuceChange)
{
    // The drawing writes every pixel of what it is lent that lies in the clip it is told, as the waveform does: a
    // clip told too large changes what JUCE's would leave, one too small leaves what JUCE's would change.
    auto lent = false;
    const auto ours = drawnBy<WindowGraphicsContext> (
        [&] (auto& context)
        {
            lent = context.drawStraightInto (straightCase.area,
                                             [&] (juce::Image& under, std::span<const juce::Rectangle<int>> clip)
                                             {
                                                 // A failed ASSERT returns from this callback alone,
                                                 // and the test goes on to the checks below.
                                                 ASSERT_EQ (under.getBounds(), drawing.getBounds());
                                                 juce::RectangleList<int> told;

                                                 for (const auto& rectangle : clip)
                                                 {
                                                     EXPECT_TRUE (under.getBounds().contains (rectangle))
                                                         << rectangle.toString();
                                                     // Checked before the rectangle is added, since it
                                                     // would otherwise overlap itself.
                                                     EXPECT_FALSE (told.intersects (rectangle))
                                                         << rectangle.toString() << " overlaps";
                                                     told.addWithoutMerging (rectangle);
                                                 }

                                                 juce::Graphics g (under);
                                                 g.reduceClipRegion (told);
                                                 g.drawImageAt (drawing, 0, 0);
                                             });
        });

    EXPECT_EQ (lent, straightCase.lent);

    if (lent)
    {
        const auto juces = drawnBy<juce::LowLevelGraphicsSoftwareRenderer> (
            [&] (auto& context)
            { context.drawImage (drawing, juce::AffineTransform::translation (straightCase.area.getPosition())); });
        EXPECT_EQ (compare (ours, juces).largestDifference, 0);
        // Equal pictures would prove little if the case's clip let neither renderer draw.
        EXPECT_GT (compare (ours, before).largestDifference, 0) << "drew nothing";
    }
    else
    {
        EXPECT_EQ (compare (ours, before).largestDifference, 0) << "drew although it said it did not";
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, WindowGraphicsContextDrawsStraight, testing::ValuesIn (straightCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (WindowGraphicsContext, LendsOnlyAPictureWhosePixelsLieAsItsDrawingsWriteThem)
{
    const struct
    {
        const char* name;
        juce::Image picture;
        // The first and third pictures are both opaque but differ in the bytes a pixel takes, so
        // the answer cannot rest on opacity alone.
        bool lent;
    } pictures[] {
        { "opaque", juce::Image (juce::Image::RGB, windowWidth, windowHeight, true, juce::SoftwareImageType()), true },
        { "32-bit", juce::Image (juce::Image::ARGB, windowWidth, windowHeight, true, juce::SoftwareImageType()), true },
        // As JUCE's software renderer on Windows lends a window's picture.
        { "opaque of 4 bytes", WideOpaquePixels::make (windowWidth, windowHeight), false },
    };

    for (const auto& [name, picture, lent] : pictures)
    {
        WindowGraphicsContext context (picture);
        auto drawn = false;

        EXPECT_EQ (context.drawStraightInto (
                       { 10, 7, 60, 45 }, [&] (juce::Image&, std::span<const juce::Rectangle<int>>) { drawn = true; }),
                   lent)
            << name;
        // The callback must run exactly when the call reports that it lent the picture.
        EXPECT_EQ (drawn, lent) << name;
    }
}

TEST (WindowGraphicsContext, LendsAPictureWithoutAllocatingOnceItLentOneOfThatSize)
{
    // As a window's contexts are made, one for each paint, all with the window's room.
    auto picture = noise (juce::Image::ARGB, windowWidth, windowHeight, 2);
    const auto drawing = noise (juce::Image::RGB, 60, 45, 4);
    // Outlives the contexts, so that what the first paint allocates is there for the next ones.
    WindowGraphicsContext::Room room;
    juce::Rectangle<int> area { 10, 7, 60, 45 };
    const juce::RectangleList<int> region (picture.getBounds());

    for (int paint = 0; paint < 3; ++paint)
    {
        WindowGraphicsContext context (picture, {}, region, room);
        auto numRectangles = 0;
        juce::Rectangle<int> lentBounds;

        // A drawing that keeps as much of its caller as the waveform's does.
        const auto lend = [&]
        {
            return context.drawStraightInto (area,
                                             [&] (juce::Image& under, std::span<const juce::Rectangle<int>> clip)
                                             {
                                                 lentBounds = under.getBounds();
                                                 numRectangles = (int) clip.size();
                                                 const juce::Image::BitmapData pixels (
                                                     under, juce::Image::BitmapData::readWrite);
                                                 // Each paint writes a different pixel of the
                                                 // drawing, so one left by an earlier paint does not
                                                 // pass for a new one.
                                                 pixels.setPixelColour (0, 0, drawing.getPixelAt (paint, 0));
                                             });
        };

        auto lent = false;
        // Only the lending is counted: making the context stays outside, and so do the checks,
        // which may allocate themselves. How the callback is passed does count, as a std::function
        // holding this many references may need the heap.
        const auto heapCalls = watchRealtime ([&] { lent = lend(); }).heapCalls;

        ASSERT_TRUE (lent);
        EXPECT_EQ (lentBounds, area.withZeroOrigin());
        EXPECT_EQ (numRectangles, 1);
        EXPECT_EQ (picture.getPixelAt (area.getX(), area.getY()), drawing.getPixelAt (paint, 0)) << "paint " << paint;

        // The first paint may allocate, as the room is still new.
        if (paint > 0)
        {
            EXPECT_EQ (heapCalls, 0) << "paint " << paint;
        }
    }
}

} // namespace
} // namespace fendracor
