/*
 * Plays bursts into a waveform rig, takes the picture it paints and looks for each trace's colour
 * at chosen columns; further tests check the renderer and the level arithmetic beneath it. The
 * expected numbers rest on the rig's scale of two columns a millisecond and five rows a decibel.
 * Parameters and samples stay in place within a test, so later expectations build on earlier
 * steps. The TraceRenderer tests use no rig and hold its pixels against what JUCE draws for the
 * same path.
 */
#include "Displays/Waveform/TraceMath.h"
#include "Harness/ReferencePicture.h"
#include "Settings/GlobalSettings.h"
#include "WaveformRig.h"

namespace fendracor
{
namespace
{

constexpr juce::uint32 black = 0xff000000, outputColour = 0xffe67514, keyColour = 0xff757575;
constexpr juce::uint32 faderColour = 0xfffff8dc, focusColour = 0xff00ff00, red = 0xffff0000, yellow = 0xffffff00;

/** Columns, and the level in decibels that a line has there. */
using Levels = std::initializer_list<std::pair<int, int>>;

// Two rows of tolerance are 0.4 dB at five rows a decibel, which leaves room for the thickness of
// a line.
void expectLine (const juce::Image& picture, juce::uint32 colour, Levels levels)
{
    for (const auto& [x, db] : levels)
        EXPECT_NEAR (findRow (picture, x, colour), rowOf (db), 2) << "at column " << x;
}

struct WaveformDrawing : testing::Test, WaveformRig
{
    WaveformDrawing()
    {
        // The closed gate lies at threshold plus range, -20 - 40 = -60 dB. The times become 40,
        // 100 and 200 columns, and the expected columns in the tests below are sums of these.
        set ({ { ParamID::threshold, -20.0f },
               { ParamID::range, -40.0f },
               { ParamID::attack, 20.0f },
               { ParamID::hold, 50.0f },
               { ParamID::release, 100.0f } });
    }
};

TEST_F (WaveformDrawing, ABurstAppearsAtItsTimeAndLevelInTheThemesColours)
{
    // A range of 0 dB keeps the gate from changing the level, so only the gain separates the
    // traces: the input at -10 dB, the output at -10 - 20 = -30 dB.
    set ({ { ParamID::range, 0.0f }, { ParamID::outputGain, -20.0f } });
    waveform->showFaderTrace = false;
    showBurst (500, 600, -10.0f);
    expectLine (picture(), outputColour, { { 496, -80 }, { 504, -30 }, { 596, -30 }, { 604, -80 } });

    // Each entry is a theme index, the colour of the output line and the colour the input's fill
    // is made from. Index -1 is expected to look like theme 10.
    const std::tuple<int, juce::uint32, juce::uint32> themes[] { { 9, 0xffa7ffeb, 0xff00594d },
                                                                 { 0, 0xffff8c00, 0xff254d70 },
                                                                 { 10, outputColour, 0xff06923e },
                                                                 { -1, outputColour, 0xff06923e } };

    for (const auto& [theme, accent, trace] : themes)
    {
        GlobalSettings::getInstance().setTheme (theme);
        const auto image = picture();
        // The input is a translucent fill, so its colour in the picture is the theme's colour at
        // alpha 0x4c, about 30 percent, blended with black.
        const auto inputFill = juce::Colour (black).overlaidWith (juce::Colour (trace).withAlpha ((juce::uint8) 0x4c));

        expectLine (image, accent, { { 550, -30 } });
        expectLine (image, inputFill.getARGB(), { { 550, -10 } });
        EXPECT_EQ (image.getPixelAt (550, rowOf (-9)).getARGB(), black);
    }

    waveform->showOutputTrace = false;
    EXPECT_EQ (findRow (picture(), 550, outputColour), -1);
}

TEST_F (WaveformDrawing, TheKeyShowsOnlyWhileItIsExternalAndNotSilent)
{
    waveform->showFaderTrace = false;
    processor.selectSidechainSource (SidechainSource::ext);

    // The burst from column 0 to 0 is empty, so only the key carries a signal. A key of 0.0009 is
    // about -61 dB, which would still have a row in a picture reaching down to -80 dB; it stays
    // undrawn because it counts as silence.
    showBurst (0, 0, 0.0f, 0.0009f);
    EXPECT_EQ (findRow (picture(), 700, keyColour), -1);

    // The key's sample is negative, and its magnitude of 0.1 gives -20 dB: the trace goes by
    // magnitude.
    showBurst (0, 0, 0.0f, -0.1f);
    expectLine (picture(), keyColour, { { 100, -20 }, { 700, -20 } });

    processor.resetSidechainToSelf();
    EXPECT_EQ (findRow (picture(), 700, keyColour), -1);
}

TEST_F (WaveformDrawing, TheFaderTraceOpensWhereTheInputPassesTheThreshold)
{
    // At -25 dB the burst stays 5 dB below the threshold, so the line must keep to the closed
    // level of -60 dB even inside the burst.
    showBurst (400, 420, -25.0f);
    expectLine (picture(), faderColour, { { 100, -60 }, { 410, -60 }, { 900, -60 } });

    // The attack takes 40 columns, the hold 100 and the release 200.
    showBurst (400, 420, -10.0f);
    // From column 400 the attack ends at 440, the hold at 540 and the release at 740. While open,
    // the line lies at 0 dB, but the release runs from the threshold to the closed level: at 590 a
    // quarter has passed, which gives -20 - 40 / 4 = -30 dB, and at 640 half, which gives -40 dB.
    expectLine (picture(), faderColour,
                { { 390, -60 }, { 450, 0 }, { 530, 0 }, { 590, -30 }, { 640, -40 }, { 750, -60 } });

    // The curve bends the release around its middle. A straight line would pass -30 dB and -50 dB
    // at the outer two columns; here it is 4 dB higher before the middle, 4 dB lower after it and
    // unchanged at 640.
    set (ParamID::curve, 12.0f);
    expectLine (picture(), faderColour, { { 591, -26 }, { 640, -40 }, { 690, -54 } });

    // Stopped, it moves 20 ms to the right with the input.
    waveform->setPlaying (false);
    // 20 ms are 40 columns, so the opening moves from 400 to 440 and the middle of the release
    // from 640 to 680.
    expectLine (picture(), faderColour, { { 430, -60 }, { 570, 0 }, { 680, -40 } });
}

TEST_F (WaveformDrawing, TheFaderTraceOpensAtTheLeftEdgeWhenTheInputIsLoudThere)
{
    // The oldest sample shown is already above the threshold: a hit's tail at the left edge.
    showBurst (0, 20, -10.0f);
    // -10 dB is a gain of 0.316. Without this check a burst that missed the first sample would
    // turn the test into one of an ordinary opening.
    ASSERT_GT (peakOf (read (Trace::input), 0, 1), 0.3f) << "the burst reaches the left edge";

    // The attack takes 40 columns from the edge, the hold 100 and the release 200.
    expectLine (picture(), faderColour, { { 60, 0 }, { 130, 0 }, { 190, -30 }, { 240, -40 }, { 400, -60 } });
}

TEST_F (WaveformDrawing, TheFaderTraceTakesItsOpacityAndHidesForALowThresholdInPlayback)
{
    // Reads one row above the level's own row, at a column far from any burst, where the fader
    // line is flat.
    const auto lineAt = [&] (int db) { return picture().getPixelAt (700, rowOf (db) - 1); };

    // 40 percent of the line's colour over black: 0xff becomes 0x66, 0xf8 becomes 0x63 and 0xdc
    // becomes 0x58.
    waveform->setFaderOpacity (0.4f);
    EXPECT_LE (differenceOf (lineAt (-60), juce::Colour (0xff666358)), 2);

    // An opacity above 1 must act as 1; the last expectation of this test finds the line in its
    // full colour.
    waveform->setFaderOpacity (7.0f);
    // The closed level is now -40 - 10 = -50 dB. With this threshold the line is hidden during
    // playback and comes back once the display is stopped.
    set ({ { ParamID::threshold, -40.0f }, { ParamID::range, -10.0f } });
    EXPECT_EQ (lineAt (-50).getARGB(), black);

    waveform->setPlaying (false);
    EXPECT_EQ (lineAt (-50).getARGB(), faderColour);
}

TEST_F (WaveformDrawing, InReverseTheTraceDipsForAsLongAsTheInputIsLoud)
{
    // The caption is recognised by its own red in column 12, in the lowest 30 rows of the picture.
    const auto hasCaption = [&] { return findRow (picture(), 12, 0xffff4444) >= 370; };
    EXPECT_FALSE (hasCaption());

    set (ParamID::reverse, 1.0f);
    EXPECT_TRUE (hasCaption());
    // In reverse the quiet state is the upper level, the threshold, and the dip goes down to
    // threshold plus range.
    expectLine (picture(), faderColour, { { 100, -20 }, { 900, -20 } });

    showBurst (400, 600, -10.0f);
    // The dip lasts while the burst is loud, to column 600, and through the hold to 700. The
    // release then climbs until 900, so at 799 it is halfway, at -40 dB.
    expectLine (picture(), faderColour, { { 390, -20 }, { 450, -60 }, { 690, -60 }, { 799, -40 }, { 910, -20 } });

    // A rise of the output starts the dip, though the input stays under the threshold.
    showBurst (400, 600, -23.0f);
    // Here the loud input does not prolong the dip: the hold counts from the start at 400 and ends
    // at 500, the release ends at 700, and its middle falls on 600.
    expectLine (picture(), faderColour, { { 390, -20 }, { 450, -60 }, { 600, -40 }, { 710, -20 } });
}

TEST_F (WaveformDrawing, FocusModeBoundsTheOutputByAGreenEnvelopeFromTheReferenceLine)
{
    showBurst (0, 1000, -6.0f);
    showBurst (0, 1000, -6.0f);
    waveform->setFocusMode (true);
    // The envelope is closed left of the reference line near column 300, open at the threshold
    // until the hold ends near 439, and falls for 200 columns. At 490 about a quarter of that is
    // done, hence -30 dB.
    expectLine (picture(), focusColour, { { 200, -60 }, { 400, -20 }, { 490, -30 }, { 590, -50 }, { 700, -60 } });

    // The envelope's green has no red in it and neither has black, so the red channel tells
    // whether the output's orange reaches a pixel. The probes lie 3 dB, or 15 rows, above and
    // below the envelope.
    const auto outputFills = [&] (int x, int db) { return picture().getPixelAt (x, rowOf (db)).getRed() > 60; };
    EXPECT_FALSE (outputFills (200, -57));
    EXPECT_TRUE (outputFills (200, -63));
    EXPECT_FALSE (outputFills (400, -17));
    EXPECT_TRUE (outputFills (400, -23));
    EXPECT_FALSE (outputFills (590, -47));
    EXPECT_TRUE (outputFills (590, -53));

    // In reverse the envelope lifts the output instead.
    set (ParamID::reverse, 1.0f);
    // The input is silent now, so whatever fills the picture up to the envelope comes from the
    // envelope and not from the signal's level.
    showBurst (0, 0, 0.0f);
    EXPECT_TRUE (outputFills (200, -23));
    EXPECT_FALSE (outputFills (380, -57));
    EXPECT_TRUE (outputFills (380, -63));
}

TEST (WaveformFocusGlow, KeptFromThePictureBeforeOnlyWhileTheTraceKeepsItsShape)
{
    // Builds a rig from scratch for each picture. With drawnBefore the display has already painted
    // the unchanged trace, so anything it keeps between pictures is in place when the changes
    // arrive; without it nothing can have been kept.
    const auto focusPicture = [] (std::initializer_list<std::pair<const char*, float>> changes, bool drawnBefore)
    {
        WaveformRig rig;
        rig.set ({ { ParamID::threshold, -20.0f }, { ParamID::range, -40.0f }, { ParamID::attack, 20.0f } });
        rig.showBurst (0, 1000, -6.0f);
        rig.waveform->setFocusMode (true);

        if (drawnBefore)
            rig.picture();

        rig.set (changes);
        rig.showBurst (0, 1000, -6.0f);
        return rig.picture();
    };

    for (const auto& changes :
         { std::initializer_list<std::pair<const char*, float>> { { ParamID::threshold, -30.0f } },
           { { ParamID::release, 300.0f }, { ParamID::curve, 6.0f } } })
    {
        const auto afterAnother = focusPicture (changes, true), fresh = focusPicture (changes, false);
        EXPECT_EQ (compare (afterAnother, fresh).largestDifference, 0);
        // Proves that the changes are visible at all; otherwise the equality above would also hold
        // for a glow that was wrongly kept.
        EXPECT_GT (compare (afterAnother, focusPicture ({}, false)).largestDifference, 100);
    }
}

TEST_F (WaveformDrawing, MarkersStandAtTheThresholdAndTheKneeUnlessTheseAreZero)
{
    EXPECT_EQ (findRow (picture(), 320, yellow), -1);

    set (ParamID::knee, -6.0f);
    // The red marker sits at the threshold, the yellow one at threshold plus knee, -20 - 6 = -26
    // dB. A knee or threshold of 0 dB takes its marker away.
    expectLine (picture(), red, { { 282, -20 }, { 328, -20 } });
    expectLine (picture(), yellow, { { 320, -26 } });

    set (ParamID::threshold, 0.0f);
    EXPECT_EQ (findRow (picture(), 320, red), -1);
}

TEST_F (WaveformDrawing, SuspendedItIsBlack)
{
    showBurst (400, 600, -10.0f);
    waveform->suspended = true;
    const auto image = picture();

    // Column 500 lies inside the burst and 300 outside it, so both the traces and the empty
    // background are covered.
    for (int y = 0; y < image.getHeight(); ++y)
        for (const auto x : { 300, 500 })
            ASSERT_EQ (image.getPixelAt (x, y).getARGB(), black);
}

TEST_F (WaveformDrawing, NonFiniteSamplesAreSilence)
{
    waveform->showFaderTrace = false;

    for (const auto value : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        // 30000 samples outlast the 24000 on show plus the 45 ms delay of 2160, so no older sample
        // is left in view.
        const auto block = steady (value, 30000);
        waveform->pushInputSample (block);
        waveform->pushOutputSample (block);
        waveform->timerCallback();
        expectLine (picture(), outputColour, { { 100, -80 }, { 700, -80 } });
    }
}

TEST_F (WaveformDrawing, SurvivesAnySizeRateWindowAndParameters)
{
    // The fixed seed repeats the same 150 rounds on every run, so a failure can be reproduced.
    juce::Random random (5);
    const auto pick = [&]<typename Type> (std::initializer_list<Type> values)
    { return values.begin()[random.nextInt ((int) values.size())]; };

    for (int round = 0; round < 150; ++round)
    {
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (pick ({ 0.0f, 1.0f, random.nextFloat() }));

        // Mixes usable values with zero, negative and huge ones, for which the display has to
        // apply its own limits.
        processor.waveformTimeWindow = pick ({ -5, 0, 1, 100, 1200, std::numeric_limits<int>::max() });
        waveform->setSize (pick ({ 0, 1, 2, 3, 150 }), pick ({ 0, 1, 2, 60 }));
        waveform->setSampleRate (pick ({ 0.0, 1.0, 8000.0 }));
        waveform->setVertexDensity ((VertexDensityMode) random.nextInt (3));
        waveform->setFocusMode (random.nextBool());
        show (steady (pick ({ 0.0f, 0.5f, 1.0e30f }), 3000));

        // The image starts out transparent and is as large as the largest component size above, so
        // an opaque corner can only come from paint, even for a component without any area.
        juce::Image image (juce::Image::ARGB, 150, 60, true);

        {
            // The graphics context ends with this scope, so that drawing is complete before a
            // pixel is read.
            juce::Graphics g (image);
            waveform->paint (g);
        }

        ASSERT_TRUE (image.getPixelAt (0, 0).isOpaque());
        drag (*waveform, { 1.0f, 1.0f }, { 40.0f, -40.0f });
    }
}

TEST (TraceRenderer, DrawsWhatAFilledAndStrokedPathWould)
{
    constexpr int width = 200, height = 100;
    juce::Random random (1);
    // The outline starts in the bottom left corner and is given its bottom right corner after the
    // loop, so that closing it runs along the lower edge. The noise spans -5 to 105 and thus
    // leaves the picture at the top and at the bottom.
    TraceShape shape { { { 0.0f, (float) height } }, juce::Colour (outputColour), 2.0f };

    // A smooth wave, some spikes, then dense noise.
    for (float x = 0.0f; x <= (float) width; x += x < 70.0f ? 1.0f : x < 140.0f ? 5.0f : 0.5f)
        shape.points.emplace_back (x, x < 70.0f ? 50.0f + 30.0f * std::sin (x / 8.0f)
                                                : 110.0f * random.nextFloat() - 5.0f);

    shape.points.emplace_back ((float) width, (float) height);

    juce::Path path;
    path.startNewSubPath (shape.points.front());

    for (const auto point : std::span (shape.points).subspan (1))
        path.lineTo (point);

    path.closeSubPath();

    for (const auto scale : { 1.0f, 1.5f, 2.0f })
    {
        juce::Image actual (juce::Image::RGB, (int) (width * scale), (int) (height * scale), true);
        auto expected = actual.createCopy();
        TraceRenderer().paint (actual, { shape }, scale, {});

        {
            juce::Graphics g (expected);
            g.addTransform (juce::AffineTransform::scale (scale));
            // The translucent fill comes first and the opaque line over it; the other way round
            // the fill would tint the inner half of the line.
            g.setColour (shape.colour.withAlpha (TraceShape::signalFillAlpha));
            g.fillPath (path);
            g.setColour (shape.colour);
            g.strokePath (path, juce::PathStrokeType (shape.thickness, juce::PathStrokeType::curved));
        }

        int total = 0, numFarOff = 0;

        for (int y = 0; y < actual.getHeight(); ++y)
            for (int x = 0; x < actual.getWidth(); ++x)
            {
                const auto difference = differenceOf (actual.getPixelAt (x, y), expected.getPixelAt (x, y));
                total += difference;
                numFarOff += difference > 80 ? 1 : 0;
            }

        const auto numPixels = actual.getWidth() * actual.getHeight();
        // The two rasterisers differ along edges, so the test bounds the mean difference and lets
        // fewer than one pixel in a hundred be far off, which is 200 pixels at scale 1.
        EXPECT_LT ((double) total / numPixels, 6.0) << "at scale " << scale;
        EXPECT_LT (numFarOff, numPixels / 100) << "at scale " << scale;
    }
}

TEST (TraceRenderer, ShadesAnAreaWithoutOutlineAsAFilledPathWould)
{
    constexpr int width = 200, height = 100;
    const juce::Range backdrop (50, 70);

    // Level, steep, sloping and almost level, ending in the bottom right corner as the fader trace does.
    const std::vector<juce::Point<float>> line { { 0.0f, 60.0f },   { 30.0f, 60.0f },  { 34.0f, 10.3f },
                                                 { 80.0f, 10.3f },  { 120.0f, 90.0f }, { 130.0f, 90.6f },
                                                 { 199.2f, 90.6f }, { 200.0f, 100.0f } };
    juce::Path path;
    path.startNewSubPath (line.front());

    for (const auto point : std::span (line).subspan (1))
        path.lineTo (point);

    path.lineTo (0.0f, (float) height);
    path.closeSubPath();

    for (const auto alpha : { 0.3f, 0.12f })
        for (const auto scale : { 1.0f, 1.5f })
        {
            // No outline, and a fill that takes the colour's own alpha in place of the usual
            // signal fill alpha.
            const TraceShape shape { line, juce::Colour (faderColour).withAlpha (alpha), 0.0f, 1.0f };
            juce::Image actual (juce::Image::RGB, (int) (width * scale), (int) (height * scale), true);
            actual.clear (actual.getBounds().withLeft (backdrop.getStart()).withRight (backdrop.getEnd()),
                          juce::Colour (0xff406080));

            // The copy has to be taken after the backdrop is drawn and before the renderer changes
            // the picture, since both results must start from the same pixels.
            auto expected = actual.createCopy();
            // The backdrop's columns count pixels of the image and do not grow with the scale. The
            // clipped image refers to the picture's own pixels, so the renderer is handed a part
            // of what it paints on.
            const auto columns = actual.getBounds().withLeft (backdrop.getStart()).withRight (backdrop.getEnd());
            TraceRenderer().paint (actual, { shape }, scale,
                                   Backdrop (actual.getClippedImage (columns), backdrop.getStart()));

            {
                juce::Graphics g (expected);
                g.addTransform (juce::AffineTransform::scale (scale));
                g.setColour (shape.colour);
                g.fillPath (path);
            }

            // The rasteriser's coverage is good to a few levels.
            const auto difference = compare (actual, expected);
            EXPECT_TRUE (difference.isWithinTolerance()) << "alpha " << alpha << ", scale " << scale;
            EXPECT_LE (difference.largestDifference, 8);
        }
}

TEST (TraceRenderer, WritesEveryPixelWithOrWithoutShapes)
{
    constexpr int width = 120, height = 80;
    const TraceShape wave { { { 0.0f, 80.0f }, { 30.0f, 20.0f }, { 90.0f, 50.0f }, { 120.0f, 80.0f } },
                            juce::Colour (outputColour),
                            2.0f };

    // A backdrop of 20 columns, partly black, that reaches beyond the picture's right edge.
    constexpr int backdropStart = 110;
    const auto backdropColour = juce::Colour (0xff406080);
    // Rows 10 to 39 of the strip are coloured and the others black. The strip covers columns 110
    // to 129 of a picture that ends at 119, so its right half must be cut off.
    juce::Image strip (juce::Image::RGB, 20, height, true);
    strip.clear ({ 0, 10, 20, 30 }, backdropColour);
    const Backdrop backdrop (strip, backdropStart);

    for (const auto& shapes : { std::vector<TraceShape> {}, std::vector { wave } })
    {
        // What the last picture left must not show through.
        juce::Image onBlack (juce::Image::RGB, width, height, true);
        // Created without clearing and then filled with a colour, as a reused image would be; a
        // pixel the renderer skipped would show up as a difference from the black one.
        juce::Image onOldPicture (juce::Image::RGB, width, height, false);
        onOldPicture.clear (onOldPicture.getBounds(), juce::Colour (0xff336699));

        for (auto* image : { &onBlack, &onOldPicture })
            TraceRenderer().paint (*image, shapes, 1.0f, backdrop);

        EXPECT_EQ (compare (onOldPicture, onBlack).largestDifference, 0) << shapes.size() << " shapes";

        // Where the wave does not reach, the backdrop lies on black.
        EXPECT_EQ (onBlack.getPixelAt (backdropStart + 5, 20), backdropColour) << shapes.size() << " shapes";
        EXPECT_EQ (onBlack.getPixelAt (backdropStart + 5, 5), juce::Colours::black) << shapes.size() << " shapes";
    }
}

TEST (TraceMath, DensityAndWidthSetHowManyPointsATraceHas)
{
    EXPECT_EQ (vertexCount (1000.0f, VertexDensityMode::High), 1250);
    EXPECT_EQ (vertexCount (1000.0f, VertexDensityMode::Medium), 625);
    EXPECT_EQ (vertexCount (1000.0f, VertexDensityMode::Low), 500);
    // Half a column would need no points by its width; 32 is the lower limit.
    EXPECT_EQ (vertexCount (0.5f, VertexDensityMode::Low), 32);

    const Signal samples { 1, -2, 9, 3, -1, 9, 0, 4, 9, -5, 1, 9 };
    // Two vertices give four points from twelve samples, a step of three. Each is the larger
    // magnitude of the first two samples of its step: 1 and -2 give 2, 3 and -1 give 3.
    EXPECT_EQ (decimate (samples, 2), (Signal { 2, 3, 4, 5 }));
    EXPECT_EQ (decimate (samples, 12), samples);
    // The step is one sample here, but each point still looks at two: 1 and -2 give 2, then -2 and
    // 9 give 9. With as many vertices as samples, above, the samples come back with their signs.
    EXPECT_EQ (decimate (samples, 8), (Signal { 2, 9, 9, 3, 9, 9, 4, 9, 9, 5, 9, 9 }));
    EXPECT_EQ (decimate (samples, 0), Signal());
}

TEST (WaveformScene, PlacesEachSampleAtItsLevelDownToTheLowest)
{
    WaveformScene scene;
    scene.width = 300.0f;
    scene.height = 123.0f;
    // The plain formula through decibels, which sampleToY has to match exactly and not just
    // closely.
    const auto exactY = [&] (float sample)
    { return scene.levelToY (juce::Decibels::gainToDecibels (std::abs (sample), WaveformScene::lowestDb)); };

    EXPECT_EQ (scene.sampleToY (1.0f), 0.0f);
    EXPECT_EQ (scene.sampleToY (0.0f), scene.height);
    EXPECT_EQ (scene.sampleToY (std::nanf ("")), scene.height);
    EXPECT_EQ (scene.sampleToY (-1.0e-30f), scene.height);

    // Through the lowest level, on every float near it, and well above and below: the very same place.
    for (auto sample = 0.98e-4f; sample < 1.02e-4f; sample = std::nextafter (sample, 1.0f))
        ASSERT_EQ (scene.sampleToY (sample), exactY (sample)) << sample;

    // Goes up by a tenth of a percent at a time, from far below the lowest level of -80 dB, a gain
    // of 0.0001, to beyond full scale, with both signs.
    for (auto sample = 1.0e-7f; sample < 2.0f; sample *= 1.001f)
    {
        ASSERT_EQ (scene.sampleToY (sample), exactY (sample)) << sample;
        ASSERT_EQ (scene.sampleToY (-sample), exactY (sample)) << sample;
    }
}

} // namespace
} // namespace fendracor
