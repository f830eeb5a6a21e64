#include "Displays/Waveform/CrossSections.h"
#include "Displays/Waveform/ScannedShapes.h"
#include "Harness/RealtimeWatch.h"
#include "Harness/ReferencePicture.h"
#include "Harness/WideOpaquePixels.h"

#include <bit>

// The renderer works a column out in stretches and writes the picture by rows. Asking every shape about every
// pixel gives the same picture slowly: these tests hold the two to the very same pixels, and the vector steps of
// laying a shape over to the plain ones. A stroke's edges are held to those of adding it one segment at a time.

namespace fendracor
{
namespace
{

/** What the renderer must give: each pixel worked out by itself from the shapes' opacities. */
void paintPixelByPixel (juce::Image& picture, const std::vector<TraceShape>& shapes, float pixelsPerPoint,
                        juce::Range<int> backdrop)
{
    const juce::Image::BitmapData bitmap (picture, juce::Image::BitmapData::readWrite);
    std::vector<std::unique_ptr<ScannedShape>> scanned;

    for (const auto& shape : shapes)
        scanned.push_back (ScannedShape::scan (shape, pixelsPerPoint, bitmap.width, bitmap.height));

    for (int x = 0; x < bitmap.width; ++x)
        for (int y = 0; y < bitmap.height; ++y)
        {
            Cover cover;

            for (const auto& shape : scanned)
                if (const auto opacity = shape->getOpacity ((std::size_t) x, (float) (y + 1)); opacity > 0.0f)
                    shape->getPaint().layOver (opacity, cover);

            auto& pixel = *reinterpret_cast<juce::PixelRGB*> (bitmap.getPixelPointer (x, y));

            if (! backdrop.contains (x))
                pixel = cover.overBlack();
            else if (! cover.isClear())
                pixel =
                    pixel.getNativeARGB() == juce::PixelRGB().getNativeARGB() ? cover.overBlack() : cover.over (pixel);
        }
}

/** A trace as the waveform makes them: from the bottom left corner to the bottom right one, mostly zigzags, some
    level stretches and jumps, and now and then beyond the top or the bottom.
*/
TraceShape randomTrace (juce::Random& random, float width, float height)
{
    constexpr std::array thicknesses { 0.0f, 1.5f, 2.0f, 3.0f };
    const auto thickness = thicknesses[(std::size_t) random.nextInt ((int) thicknesses.size())];
    const auto colour = juce::Colour ((juce::uint32) random.nextInt()).withAlpha (thickness > 0.0f ? 1.0f : 0.3f);
    TraceShape shape { { { 0.0f, height } }, colour, thickness, thickness > 0.0f ? TraceShape::signalFillAlpha : 1.0f };

    const auto step = width / (float) (2 + random.nextInt (800));
    auto level = height * random.nextFloat();

    for (auto x = 0.0f; x < width; x += step * (random.nextBool() ? 0.5f : 1.5f))
    {
        if (random.nextInt (8) == 0)
            level = height * (1.2f * random.nextFloat() - 0.1f);

        shape.points.emplace_back (x, random.nextBool() ? level : height * (1.1f * random.nextFloat()));
    }

    shape.points.emplace_back (width, height);
    return shape;
}

TEST (TraceRenderer, GivesThePixelsOfEachPixelWorkedOutByItselfOverManyPictures)
{
    juce::Random random (7);
    TraceRenderer renderer;

    // One renderer for all, as the waveform keeps one, through changing sizes and numbers of shapes.
    for (int picture = 0; picture < 40; ++picture)
    {
        const auto width = (float) (20 + random.nextInt (300)), height = (float) (10 + random.nextInt (200));
        const auto scale = std::array { 1.0f, 1.25f, 1.5f, 2.0f }[(std::size_t) random.nextInt (4)];
        const auto pixels = (juce::Rectangle (width, height) * scale).toNearestInt();
        const auto left = random.nextInt (pixels.getWidth());
        const juce::Range backdrop (left, left + random.nextInt (pixels.getWidth() / 3 + 1));

        std::vector<TraceShape> shapes;

        for (auto i = random.nextInt (5); --i >= 0;)
            shapes.push_back (randomTrace (random, width, height));

        // What lies in the picture before, the backdrop's columns among it, is scattered colour.
        juce::Image actual (juce::Image::RGB, pixels.getWidth(), pixels.getHeight(), false, juce::SoftwareImageType());

        for (int y = 0; y < actual.getHeight(); ++y)
            for (int x = 0; x < actual.getWidth(); ++x)
                actual.setPixelAt (
                    x, y, random.nextBool() ? juce::Colours::black : juce::Colour ((juce::uint32) random.nextInt()));

        // The backdrop is what lies in its columns.
        auto expected = actual.createCopy();
        const Backdrop beneath (
            actual.getClippedImage (actual.getBounds().withLeft (backdrop.getStart()).withRight (backdrop.getEnd())),
            backdrop.getStart());
        renderer.paint (actual, shapes, scale, beneath);
        paintPixelByPixel (expected, shapes, scale, backdrop.getIntersectionWith ({ 0, pixels.getWidth() }));

        ASSERT_EQ (compare (actual, expected).largestDifference, 0)
            << "picture " << picture << ": " << shapes.size() << " shapes, " << pixels.toString() << " at scale "
            << scale;
    }
}

TEST (TraceRenderer, LeavesOutShapesThatLieFarBeyondThePicture)
{
    // Further out than a whole number of pixels reaches, on either side, with and without an outline, and along a
    // line that turns back, which is added in another way. What shows is what a shape without points shows: an
    // outline's closing line along the bottom.
    const std::array<std::vector<juce::Point<float>>, 3> lines {
        { { { 1.0e10f, 10.0f }, { 2.0e10f, 30.0f } },
          { { -2.0e10f, 10.0f }, { -1.0e10f, 30.0f } },
          { { 3.0e10f, 10.0f }, { 1.0e10f, 30.0f }, { 2.0e10f, 20.0f } } }
    };

    for (const auto& points : lines)
        for (const auto thickness : { 0.0f, 2.0f })
        {
            juce::Image actual (juce::Image::RGB, 60, 40, true);
            auto expected = actual.createCopy();
            TraceRenderer().paint (actual, { TraceShape { points, juce::Colours::white, thickness } }, 1.0f, {});
            TraceRenderer().paint (expected, { TraceShape { {}, juce::Colours::white, thickness } }, 1.0f, {});

            EXPECT_EQ (compare (actual, expected).largestDifference, 0)
                << "from x " << points.front().x << ", thickness " << thickness;
        }
}

TEST (CrossSections, FindsTheEdgesOfALineAsSegmentBySegmentDoes)
{
    juce::Random random (11);

    // Lines of every slope, from level to upright both ways, with steps of every width down to none, at the pen
    // sizes and scales that the traces have, and reaching beyond either side of the picture. Now and then a line
    // turns back, which no trace does, but a shape may.
    for (int trial = 0; trial < 300; ++trial)
    {
        const auto width = 1 + random.nextInt (400);
        const auto scale = std::array { 1.0f, 1.25f, 1.5f, 2.0f }[(std::size_t) random.nextInt (4)];
        const auto radius = std::array { 0.75f, 1.0f, 1.5f, 3.0f }[(std::size_t) random.nextInt (4)] * scale;
        const auto greatestStep = std::array { 0.0f, 0.3f, 2.0f, 40.0f }[(std::size_t) random.nextInt (4)];
        const auto greatestRise = std::array { 0.0f, 1.0f, 50.0f, 500.0f }[(std::size_t) random.nextInt (4)];

        std::vector<juce::Point<float>> points;
        const auto leastStep = trial % 10 == 0 ? -0.2f * greatestStep : 0.0f;
        auto point = juce::Point (-10.0f * random.nextFloat(), 100.0f * random.nextFloat());

        for (auto i = random.nextInt (300); --i >= 0 && point.x * scale < (float) width + 10.0f;)
        {
            points.push_back (point);
            point += { juce::jmap (random.nextFloat(), leastStep, greatestStep),
                       greatestRise * (2.0f * random.nextFloat() - 1.0f) };
        }

        CrossSections columnByColumn ((std::size_t) width), segmentBySegment ((std::size_t) width);
        columnByColumn.addLine (points, scale, radius);

        for (std::size_t i = 1; i < points.size(); ++i)
            segmentBySegment.addSegment (points[i - 1] * scale, points[i] * scale, radius);

        for (std::size_t line = 0; line < CrossSections::offsets.size(); ++line)
        {
            const auto& actual = columnByColumn.lines[line];
            const auto& expected = segmentBySegment.lines[line];

            for (std::size_t x = 0; x < (std::size_t) width; ++x)
            {
                ASSERT_EQ (actual.top[x], expected.top[x]) << "trial " << trial << ", line " << line << ", x " << x;
                ASSERT_EQ (actual.bottom[x], expected.bottom[x])
                    << "trial " << trial << ", line " << line << ", x " << x;
            }
        }
    }
}

TEST (TraceRenderer, GivesThePixelsOfEachPixelWorkedOutByItselfForEveryNumberOfShapes)
{
    juce::Random random (13);
    TraceRenderer renderer;

    // A few shapes are worked out with their number known and more without it: each number, up and down again.
    for (const auto numShapes : { 1, 2, 3, 4, 5, 6, 8, 5, 3, 0, 4 })
    {
        const auto width = (float) (20 + random.nextInt (150)), height = (float) (10 + random.nextInt (120));
        std::vector<TraceShape> shapes;

        for (int i = 0; i < numShapes; ++i)
            shapes.push_back (randomTrace (random, width, height));

        juce::Image actual (juce::Image::RGB, (int) width, (int) height, true, juce::SoftwareImageType());
        const auto backdropColumns = juce::Range (actual.getWidth() / 4, actual.getWidth() / 2);

        for (int y = 0; y < actual.getHeight(); y += 2)
            for (auto x = backdropColumns.getStart(); x < backdropColumns.getEnd(); x += 3)
                actual.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()).withAlpha (1.0f));

        auto expected = actual.createCopy();
        const Backdrop beneath (
            actual.getClippedImage (
                actual.getBounds().withLeft (backdropColumns.getStart()).withRight (backdropColumns.getEnd())),
            backdropColumns.getStart());
        renderer.paint (actual, shapes, 1.0f, beneath);
        paintPixelByPixel (expected, shapes, 1.0f, backdropColumns);

        ASSERT_EQ (compare (actual, expected).largestDifference, 0) << numShapes << " shapes";
    }
}

TEST (TraceRenderer, GivesThePixelsOfEachPixelWorkedOutByItselfWhereAColumnChangesColourInEveryRow)
{
    // An area under a line that falls across the whole height within the first column: each row there lies under
    // the line by its own share, more than one step of a channel from the next. The renderer first paints a small
    // picture, so that what it keeps from it has far less room than the first column takes.
    constexpr auto width = 3, height = 200;
    const TraceShape steep {
        { { 0.0f, (float) height }, { 1.0f, 0.0f }, { (float) width, 0.0f } }, juce::Colours::white, 0.0f, 1.0f
    };
    TraceRenderer renderer;
    juce::Image small (juce::Image::RGB, width, 4, false, juce::SoftwareImageType());
    renderer.paint (small, { steep }, 1.0f, {});

    juce::Image actual (juce::Image::RGB, width, height, false, juce::SoftwareImageType());
    auto expected = actual.createCopy();
    renderer.paint (actual, { steep }, 1.0f, {});
    paintPixelByPixel (expected, { steep }, 1.0f, {});

    auto rowsOfChange = 1;

    for (int y = 1; y < height; ++y)
        rowsOfChange += expected.getPixelAt (0, y) != expected.getPixelAt (0, y - 1) ? 1 : 0;

    ASSERT_EQ (rowsOfChange, height);
    EXPECT_EQ (compare (actual, expected).largestDifference, 0);
}

TEST (TraceRenderer, GivesA32BitPictureTheOpaquePicturesPixelsFullyOpaque)
{
    juce::Random random (11);
    TraceRenderer renderer;

    // Widths around whole vectors of pixels, and a backdrop whose marks are written over the rows.
    for (const auto width : { 1, 3, 4, 5, 16, 17, 63, 250 })
    {
        const auto height = 5 + random.nextInt (120);
        std::vector<TraceShape> shapes;

        for (auto i = 1 + random.nextInt (4); --i >= 0;)
            shapes.push_back (randomTrace (random, (float) width, (float) height));

        juce::Image scale (juce::Image::RGB, std::max (1, width / 3), height, true, juce::SoftwareImageType());

        for (int y = 0; y < height; y += 3)
            scale.setPixelAt (0, y, juce::Colour ((juce::uint32) random.nextInt()).withAlpha (1.0f));

        const Backdrop backdrop (scale, width / 2);
        juce::Image opaque (juce::Image::RGB, width, height, false, juce::SoftwareImageType());
        juce::Image of32Bits (juce::Image::ARGB, width, height, false, juce::SoftwareImageType());

        // Whatever the 32-bit picture held before, translucent or not, is written over.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                of32Bits.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()));

        renderer.paint (opaque, shapes, 1.0f, backdrop);
        renderer.paint (of32Bits, shapes, 1.0f, backdrop);

        ASSERT_EQ (compare (of32Bits, opaque).largestDifference, 0) << width << " x " << height;
    }
}

/** The rectangles of a picture of 90 by 60 pixels that the renderer is asked to write. */
struct AreaToWriteCase
{
    const char* name;
    std::vector<juce::Rectangle<int>> rectangles;
};

void PrintTo (const AreaToWriteCase& areaCase, std::ostream* stream)
{
    *stream << areaCase.name;
}

const AreaToWriteCase areaToWriteCases[] {
    { "Whole", { { 0, 0, 90, 60 } } },
    { "LeftColumnsOnly", { { 0, 0, 37, 60 } } },
    { "AroundSomethingInFront", { { 0, 0, 90, 12 }, { 0, 12, 51, 30 }, { 83, 12, 7, 30 }, { 0, 42, 90, 18 } } },
    { "ApartInRowsAndColumns", { { 3, 2, 20, 9 }, { 40, 30, 1, 1 }, { 60, 5, 25, 50 }, { 10, 50, 15, 10 } } },
    { "ReachingBeyondThePicture", { { -10, -5, 30, 20 }, { 70, 40, 50, 50 } } },
    { "Nothing", {} },
};

struct TraceRendererWritesOnly : testing::TestWithParam<AreaToWriteCase>
{
};

TEST_P (TraceRendererWritesOnly, ThePixelsOfTheAreaAsTheWholePictureHasThem)
{
    juce::Random random (23);
    juce::RectangleList<int> area;

    for (const auto& rectangle : GetParam().rectangles)
        area.addWithoutMerging (rectangle);

    // Two renderers, one for each format and area, so that neither keeps what the other worked out.
    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
        for (int trial = 0; trial < 4; ++trial)
        {
            std::vector<TraceShape> shapes;

            for (auto i = 1 + random.nextInt (4); --i >= 0;)
                shapes.push_back (randomTrace (random, 90.0f, 60.0f));

            juce::Image scale (juce::Image::RGB, 20, 60, true, juce::SoftwareImageType());

            for (int y = 0; y < 60; y += 2)
                scale.setPixelAt (random.nextInt (20), y,
                                  juce::Colour ((juce::uint32) random.nextInt()).withAlpha (1.0f));

            const Backdrop backdrop (scale, 30);
            juce::Image before (format, 90, 60, false, juce::SoftwareImageType());

            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 90; ++x)
                    before.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()).withAlpha (1.0f));

            auto whole = before.createCopy(), part = before.createCopy();
            TraceRenderer().paint (whole, shapes, 1.0f, backdrop);
            TraceRenderer().paint (part, shapes, 1.0f, backdrop, GetParam().rectangles);

            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 90; ++x)
                {
                    const auto& expected = area.containsPoint ({ x, y }) ? whole : before;
                    ASSERT_EQ (part.getPixelAt (x, y), expected.getPixelAt (x, y))
                        << "at " << x << ", " << y << (&expected == &before ? ", outside" : ", inside") << " in trial "
                        << trial;
                }
        }
}

INSTANTIATE_TEST_SUITE_P (Areas, TraceRendererWritesOnly, testing::ValuesIn (areaToWriteCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (TraceRenderer, LeavesAPictureWhosePixelsLieOtherwiseAsItIs)
{
    // Rows of one byte for each pixel, and of four for each opaque one, where the renderer writes three or four.
    juce::Random random (17);
    const std::vector shapes { randomTrace (random, 40.0f, 30.0f), randomTrace (random, 40.0f, 30.0f) };

    for (auto picture : { juce::Image (juce::Image::SingleChannel, 40, 30, false, juce::SoftwareImageType()),
                          WideOpaquePixels::make (40, 30) })
    {
        picture.clear (picture.getBounds(), juce::Colours::white.withAlpha ((juce::uint8) 0x5a));
        const auto before = picture.createCopy();

        TraceRenderer().paint (picture, shapes, 1.0f, {});

        EXPECT_EQ (compare (picture, before).largestDifference, 0) << picture.getFormat();
    }
}

TEST (TraceRenderer, AllocatesNothingForAPictureOfAsManyShapesAsTheLast)
{
    // Outlines and areas, as the waveform's traces and the fader's area, over a backdrop, at a scale of 1.25; each
    // picture's shapes are new, as each frame's are.
    constexpr int width = 300, height = 120;
    const auto shapesOfAFrame = [] (int frame)
    {
        juce::Random random (frame);
        std::vector<TraceShape> shapes;

        for (const auto thickness : { 1.5f, 0.0f, 2.0f, 0.0f })
        {
            auto shape = randomTrace (random, width / 1.25f, height / 1.25f);
            shape.points.resize (200, shape.points.back());
            std::ranges::sort (shape.points, {}, &juce::Point<float>::x);
            shape.thickness = thickness;
            shapes.push_back (std::move (shape));
        }

        return shapes;
    };

    juce::Image scale (juce::Image::RGB, 20, height, true, juce::SoftwareImageType());

    for (int y = 0; y < height; y += 7)
        scale.setPixelAt (3, y, juce::Colours::grey);

    const Backdrop backdrop (scale, 10);

    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
    {
        juce::Image picture (format, width, height, false, juce::SoftwareImageType());
        const std::vector<juce::Rectangle<int>> areaToWrite { { 0, 0, width, 50 }, { 0, 50, 200, 70 } };
        TraceRenderer renderer;
        std::vector<std::vector<TraceShape>> frames;

        // Once the memory has grown to the largest of them, each of those frames again.
        for (int frame = 0; frame < 4; ++frame)
            renderer.paint (picture, frames.emplace_back (shapesOfAFrame (frame)), 1.25f, backdrop, areaToWrite);

        for (const auto& shapes : frames)
        {
            const auto heapCalls =
                watchRealtime ([&] { renderer.paint (picture, shapes, 1.25f, backdrop, areaToWrite); }).heapCalls;
            EXPECT_EQ (heapCalls, 0) << "format " << format;
        }
    }
}

/** Holds the shape's changes down each column to the opacity of every row that each of them covers, bit for bit. */
void expectChangesGiveEveryRowItsOpacity (const ScannedShape& shape, juce::Point<int> pixels, const std::string& what)
{
    std::vector<OpacityChange> changes (shape.getMostChanges());

    for (std::size_t x = 0; x < (std::size_t) pixels.x; ++x)
    {
        const auto* end = shape.addChanges (x, changes.data());
        ASSERT_GT (end, changes.data());
        ASSERT_EQ (changes.front().row, 0);

        for (auto* change = changes.data(); change != end; ++change)
        {
            const auto endRow = change + 1 == end ? pixels.y : change[1].row;
            ASSERT_LT (change->row, endRow) << what << ", column " << x;

            if (change != changes.data())
            {
                ASSERT_NE (change->opacity, change[-1].opacity) << what << ", column " << x << ", row " << change->row;
            }

            for (auto row = change->row; row < endRow; ++row)
                ASSERT_EQ (std::bit_cast<juce::uint32> (change->opacity),
                           std::bit_cast<juce::uint32> (shape.getOpacity (x, (float) (row + 1))))
                    << what << ", column " << x << ", row " << row;
        }
    }
}

TEST (ScannedShape, ChangesDownEachColumnGiveEveryRowItsOwnOpacityExactly)
{
    juce::Random random (5);

    // Outlines and areas alike, at the scales a window takes, whose opacities down a column are worked out in
    // vectors where they change and one by one for each pixel.
    for (int trial = 0; trial < 60; ++trial)
    {
        const auto width = (float) (10 + random.nextInt (200)), height = (float) (5 + random.nextInt (150));
        const auto scale = std::array { 1.0f, 1.25f, 1.5f, 2.0f }[(std::size_t) random.nextInt (4)];
        const auto pixels = (juce::Rectangle (width, height) * scale).toNearestInt();
        const auto trace = randomTrace (random, width, height);
        const auto shape = ScannedShape::scan (trace, scale, pixels.getWidth(), pixels.getHeight());

        ASSERT_NO_FATAL_FAILURE (expectChangesGiveEveryRowItsOpacity (*shape, pixels.getBottomRight(),
                                                                      "trial " + std::to_string (trial) + ", thickness "
                                                                          + std::to_string (trace.thickness)));
    }
}

TEST (ScannedShape, ChangesGiveEveryRowItsOpacityBesideALineThatCrossesOnlyPartOfThePicture)
{
    // Columns that no line reaches lie on both sides, where a stroke's top lies below its bottom. The lines run
    // through the picture, above it, below it, and from one to the other, with the closing line among the edges.
    const std::array<std::vector<juce::Point<float>>, 4> lines {
        { { { 12.0f, 10.0f }, { 20.0f, 25.0f }, { 30.0f, 5.0f } },
          { { 12.0f, -8.0f }, { 25.0f, -3.0f } },
          { { 12.0f, 38.5f }, { 20.0f, 45.0f }, { 28.0f, 39.5f } },
          { { 12.0f, -20.0f }, { 14.0f, 60.0f }, { 16.0f, 39.0f }, { 18.0f, 1.0f } } }
    };

    for (std::size_t line = 0; line < lines.size(); ++line)
        for (const auto thickness : { 1.5f, 3.0f })
            for (const auto scale : { 1.0f, 1.5f })
            {
                const auto pixels = (juce::Point (50.0f, 40.0f) * scale).toInt();
                const auto shape =
                    ScannedShape::scan ({ lines[line], juce::Colours::white, thickness }, scale, pixels.x, pixels.y);

                ASSERT_NO_FATAL_FAILURE (expectChangesGiveEveryRowItsOpacity (
                    *shape, pixels,
                    "line " + std::to_string (line) + ", thickness " + std::to_string (thickness) + ", scale "
                        + std::to_string (scale)));
            }
}

TEST (Cover, LaysShapesOverAndRoundsAsChannelByChannelDoes)
{
    juce::Random random (3);

    // Stacks of shapes at every kind of opacity, from none to full, and colours up to white, where rounding saturates.
    for (int stack = 0; stack < 2000; ++stack)
    {
        Cover cover, channelByChannel;

        for (auto i = 1 + random.nextInt (5); --i >= 0;)
        {
            const auto colour = random.nextInt (4) == 0 ? juce::Colours::white.withAlpha (random.nextFloat())
                                                        : juce::Colour ((juce::uint32) random.nextInt());
            const ShapePaint paint (colour);
            const auto opacity = std::array { 0.0f, 1.0f, random.nextFloat() }[(std::size_t) random.nextInt (3)];

            paint.layOver (opacity, cover);
            paint.layOverChannelByChannel (opacity, channelByChannel);

            ASSERT_EQ (std::memcmp (cover.values.data(), channelByChannel.values.data(), sizeof (cover.values)), 0)
                << "stack " << stack;
            ASSERT_EQ (cover.overBlack().getNativeARGB(), channelByChannel.overBlackChannelByChannel().getNativeARGB())
                << "stack " << stack;
        }
    }
}

} // namespace
} // namespace fendracor
