/*
 * Follows audio through its stages: the shaper tilts and smooths the bins, the stream cuts samples
 * into frames of 1024 and publishes their spectra, the triple buffer hands values from one thread
 * to another, and the spectrogram turns spectra into rows of pixels. Time is carried by endSample,
 * the count of samples up to a spectrum's end, which decides how many rows are added and whether a
 * spectrum is too old. Frames supplies that count for the spectrogram's tests, so their results
 * depend on no clock.
 */
#include "Displays/Analyser/Spectrogram.h"
#include "Displays/Analyser/SpectrumStream.h"
#include "Harness/Harness.h"
#include "Harness/Rig.h"

#include <thread>

namespace fendracor
{
namespace
{

Spectrum flatSpectrum (float magnitude, double sampleRate = 44100.0)
{
    Spectrum spectrum { {}, sampleRate };
    spectrum.magnitudes.fill (magnitude);
    return spectrum;
}

/** Spectra of a signal that goes on, one frame after another, as a stream hands them over. */
struct Frames
{
    // The end moves on before it is stored, so the first spectrum ends at frameSize and not at 0.
    Spectrum next (float magnitude)
    {
        auto spectrum = flatSpectrum (magnitude, sampleRate);
        spectrum.endSample = end += Spectrum::frameSize;
        return spectrum;
    }

    // This looks ahead without moving the end, while skip moves it, so that the next frame follows
    // the gap.
    std::uint64_t after (double seconds) const { return end + (std::uint64_t) std::llround (seconds * sampleRate); }
    std::uint64_t skip (double seconds) { return end = after (seconds); }

    double sampleRate = 44100.0;
    std::uint64_t end = 0;
};

// Column 0 stands for all the columns, which holds for flat spectra, where a row is lit or black
// as a whole.
int countLitRows (const Spectrogram& spectrogram)
{
    int lit = 0;

    for (int row = 0; row < spectrogram.getImage().getHeight(); ++row)
        lit += spectrogram.getImage().getPixelAt (0, row) != juce::Colours::black ? 1 : 0;

    return lit;
}

TEST (SpectrumShaper, TiltsByThreeDecibelsPerOctaveAtThePreparedRate)
{
    SpectrumShaper shaper;
    auto bins = flatSpectrum (1.0f).magnitudes;
    shaper.applySpectralTilt (bins);

    EXPECT_FLOAT_EQ (bins[0], 1.0f);
    EXPECT_NEAR (bins[1], 1.169f, 0.001f);
    // Bin 400 lies two octaves above bin 100, and 2 * 3 dB = 6 dB doubles the magnitude. Bin 0 has
    // no octave to count from and stays as it is.
    EXPECT_FLOAT_EQ (bins[400], 2.0f * bins[100]);

    shaper.prepare (4 * 44100.0);
    // The tilt works in place, so without a refill it would be applied twice. At four times the
    // rate bin 1 lies two octaves higher and gets twice the gain.
    bins.fill (1.0f);
    shaper.applySpectralTilt (bins);
    EXPECT_NEAR (bins[1], 2.0f * 1.169f, 0.002f);
}

TEST (SpectrumShaper, AveragesBandsUpwardsAndLeavesTheBinsAboveThem)
{
    Spectrum::Bins bins {};
    // The band of 43 bins below ends with bin 391 and leaves 49 / 43 in it. The next band, 391 to
    // 439, averages that over 49 bins to 1 / 43. The last, 439 to 493, starts with that value and
    // spreads it over 55 bins. Working downwards or from a copy would give other numbers.
    bins[391] = 49.0f; // The first of the 49 bins around 17878 Hz; the last is also the first of the next 55.
    bins[494] = 7.0f;
    SpectrumShaper().applySixthOctaveSmoothing (bins);

    // Bin 391 also closes the band below, of 43 bins, which has spread it out before.
    const auto mean = 1.0f / 43.0f;
    EXPECT_FLOAT_EQ (bins[391], mean);
    EXPECT_FLOAT_EQ (bins[438], mean);
    EXPECT_FLOAT_EQ (bins[439], mean / 55.0f);
    EXPECT_FLOAT_EQ (bins[493], mean / 55.0f);
    EXPECT_FLOAT_EQ (bins[494], 7.0f);
}

TEST (SpectrumStream, PublishesEachWholeFrameOnceHoweverItIsCut)
{
    SpectrumStream stream;
    // Samples pushed before the spectrum is wanted are not analysed, so this comes first.
    stream.setWanted (true);

    stream.push (steady (1.0f, 1023));
    EXPECT_FALSE (stream.advance());

    // One sample completes the first frame, and the 24 silent ones already belong to the second.
    stream.push (steady (1.0f, 1) + steady (0.0f, 24));
    ASSERT_TRUE (stream.advance());
    EXPECT_FALSE (stream.advance());
    EXPECT_EQ (stream.getSpectrum().endSample, 1024u);

    // The window's weights sum to 1024, so bins 0 and 1 hold 1024 and about 513, tilted. One band averages the two.
    EXPECT_NEAR (stream.getSpectrum().magnitudes[0], (1024.0f + 513.0f * 1.169f) / 2.0f, 1.0f);

    // With the 24 samples left over, the first 1000 complete frame two at 2048, the silence is
    // frame three up to 3072, and 1023 samples wait. Two frames were published, but the reader
    // gets just the newer one. In total 1023 + 25 + 3047 = 4095 samples were pushed.
    stream.push (steady (1.0f, 1000) + steady (0.0f, 1024) + steady (1.0f, 1023));
    ASSERT_TRUE (stream.advance());
    EXPECT_THAT (stream.getSpectrum().magnitudes, testing::Each (0.0f)) << "the last whole frame was silent";
    EXPECT_EQ (stream.getSpectrum().endSample, 3072u);
    EXPECT_EQ (stream.getNumPushed(), 4095u);
}

TEST (SpectrumStream, AnalysesNothingThatIsNotWanted)
{
    SpectrumStream stream;
    stream.push (steady (1.0f, 4096));
    EXPECT_FALSE (stream.advance());
}

TEST (SpectrumStream, RecoversFromBadSamplesAndKeepsItsRateOverBadOnes)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    SpectrumStream stream;
    Spectrogram spectrogram;
    stream.setWanted (true);

    // The last four rates are unusable, so 8000 must outlast them.
    for (const auto rate : { 1.0e-30, 1.0, 40.0, 8000.0, 0.0, -1.0, (double) infinity, std::nan ("") })
    {
        stream.setSampleRate (rate);

        // 3.0e38 is finite, but a sum over the frame overflows a float. The silence comes last to
        // show that nothing of the bad samples lingers in the frames after them.
        for (const auto sample : { infinity, std::nanf (""), 3.0e38f, 0.0f })
        {
            stream.push (steady (sample, 1024));
            ASSERT_TRUE (stream.advance());
            // The spectrogram must also cope with these rates and spectra, though nothing here
            // looks at its picture.
            spectrogram.add (stream.getSpectrum());
        }

        EXPECT_THAT (stream.getSpectrum().magnitudes, testing::Each (0.0f));
    }

    EXPECT_DOUBLE_EQ (stream.getSpectrum().sampleRate, 8000.0);
}

TEST (TripleBufferThreads, TheReaderSeesWholeValuesInOrderUpToTheLast)
{
    constexpr int last = 20000;
    TripleBuffer<std::array<int, 64>> buffer;

    // Declared after the buffer, the thread is joined before the buffer goes, even when a failed
    // assertion leaves the test early.
    const std::jthread writer (
        [&]
        {
            for (int value = 1; value <= last; ++value)
            {
                buffer.getDraft().fill (value);
                buffer.publish();
            }
        });

    for (int seen = 0; seen < last;)
    {
        if (! buffer.advance())
            continue;

        // The reader may miss values but must not see one twice or go back, hence greater and not
        // exactly one more.
        ASSERT_GT (buffer.getCurrent().front(), seen);
        seen = buffer.getCurrent().front();
        // A value read while it was being written would hold a mix of numbers.
        ASSERT_THAT (buffer.getCurrent(), testing::Each (seen));
    }
}

TEST (Spectrogram, TheTimeWindowSetsHeightPaceAndTheRowsASecondOfAudio)
{
    struct Case
    {
        int windowMs, height;
        double stepSeconds, rowsPerSecond;
    };

    // The rows a second are the height divided by the window: 128 / 0.1 s = 1280, and 512 / 10 s =
    // 51.2. The height stays between 128 and 512, and the step between 0.016 and 0.1 seconds.
    for (const auto& c :
         { Case { 100, 128, 0.016, 1280.0 }, Case { 1000, 500, 1.0 / 60.0, 500.0 }, Case { 1200, 512, 0.02, 512 / 1.2 },
           Case { 10000, 512, 0.1, 51.2 }, Case { 1000000, 512, 0.1, 0.512 } })
    {
        for (const auto rate : { 44100.0, 192000.0 })
        {
            SCOPED_TRACE (testing::Message() << c.windowMs << " ms at " << rate);
            Spectrogram spectrogram;
            spectrogram.setTimeWindow (c.windowMs);
            Frames frames { rate };

            // At a new rate the picture starts afresh, with the first frame's rows.
            spectrogram.add (frames.next (1024.0f));
            const auto start = frames.end;
            int rows = 0;

            // The part of a row that one spectrum leaves is carried to the next.
            while (frames.end < (std::uint64_t) rate)
                rows += spectrogram.add (frames.next (1024.0f));

            // At 1000 ms and 44100 Hz a frame is worth 1024 / 44100 * 500 = 11.6 rows, so an add
            // gives 11 or 12. The tolerance of one row allows for the part still carried.
            const auto rowsFor = [&] (std::uint64_t samples) { return std::floor (c.rowsPerSecond * samples / rate); };
            EXPECT_EQ (spectrogram.getImage().getHeight(), c.height);
            EXPECT_NEAR (spectrogram.getStepSeconds(), c.stepSeconds, 1.0e-9);
            EXPECT_NEAR (rows, rowsFor (frames.end - start), 1);
            // This counts from 0 and not from start, since the first frame's rows are lit too, and
            // stops at the height, beyond which rows have scrolled out.
            EXPECT_NEAR (countLitRows (spectrogram), std::min (rowsFor (frames.end), (double) c.height), 1);
        }
    }

    // A window of no time at all is filled by each spectrum.
    Spectrogram spectrogram;
    spectrogram.setTimeWindow (0);
    Frames frames;
    EXPECT_EQ (spectrogram.add (frames.next (1024.0f)), 128);
    EXPECT_EQ (spectrogram.add (frames.next (1024.0f)), 128);
}

TEST (Spectrogram, ScrollsUpwardsWithFrequencyAsHueAndLevelAsBrightness)
{
    Spectrogram spectrogram;
    Frames frames;
    const auto first = spectrogram.add (frames.next (4096.0f));
    const auto second = spectrogram.add (frames.next (1024.0f * juce::Decibels::decibelsToGain (-60.0f)));
    const auto third = spectrogram.add (frames.next (0.0f));

    const auto& image = spectrogram.getImage();
    const auto bottom = image.getHeight() - 1;
    // A spectrum that added no rows would make the row sums below point into another one.
    ASSERT_GT (std::min ({ first, second, third }), 0);

    // New rows enter at the bottom. If each spectrum added 11 rows, the silent one would fill the
    // last 11, bottom - 11 would be the lowest row of the second, and bottom - 22 the lowest of
    // the first. Column 256 is half way across, hence cyan, which is half way round the colour
    // circle from red.
    EXPECT_EQ (image.getPixelAt (0, bottom - third - second), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (256, bottom - third - second - first + 1), juce::Colours::cyan);
    EXPECT_NEAR (image.getPixelAt (256, bottom - third).getBrightness(), 0.4f, 0.01f);
    EXPECT_EQ (image.getPixelAt (256, bottom - third + 1), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (256, bottom - third - second - first), juce::Colours::black);
}

TEST (Spectrogram, LeavesOutASpectrumThatEndsNoLaterThanWhatIsShown)
{
    Spectrogram spectrogram;
    Frames frames;
    const auto shown = frames.next (1024.0f);
    ASSERT_GT (spectrogram.add (shown), 0);
    // A plain copy of a juce::Image shares its pixels and would change along with the picture.
    const auto before = spectrogram.getImage().createCopy();

    auto older = frames.next (0.0f);
    // An equal end already counts as too old, and so does skipping to one sample before it.
    older.endSample = shown.endSample;
    EXPECT_EQ (spectrogram.add (older), 0);
    EXPECT_EQ (spectrogram.skipTo (shown.endSample - 1), 0);

    const auto& after = spectrogram.getImage();

    for (int row = 0; row < after.getHeight(); ++row)
        ASSERT_EQ (after.getPixelAt (100, row), before.getPixelAt (100, row)) << row;
}

TEST (Spectrogram, AudioThatWentUnseenScrollsInBlack)
{
    // At 1000 ms, 500 rows a second of audio: what was shown stands as far back as it is, or goes.
    const struct
    {
        double unseenSeconds;
        int blackRows;
        // 0.4 s * 500 rows = 200 rows of black. 1.5 s would be 750, which is held at the height of
        // 500 and pushes everything out of view.
        bool staysInView;
    } cases[] { { 0.4, 200, true }, { 1.5, 500, false } };

    for (const auto& [unseenSeconds, blackRows, staysInView] : cases)
    {
        SCOPED_TRACE (unseenSeconds);
        Spectrogram spectrogram;
        Frames frames;
        const auto rows = spectrogram.add (frames.next (1024.0f));
        const auto& image = spectrogram.getImage();
        const auto bottom = image.getHeight() - 1;

        // The frames' own end does not move here, so the frame added at the end of this loop stops
        // just 1024 samples, about 23 ms, after the first, well before the point skipped to.
        EXPECT_EQ (spectrogram.skipTo (frames.after (unseenSeconds)), blackRows);
        EXPECT_EQ (countLitRows (spectrogram), staysInView ? rows : 0);

        if (staysInView)
        {
            EXPECT_NE (image.getPixelAt (0, bottom - blackRows), juce::Colours::black);
            EXPECT_EQ (image.getPixelAt (0, bottom - blackRows + 1), juce::Colours::black);
        }

        // It goes on from there.
        EXPECT_EQ (spectrogram.add (frames.next (1024.0f)), 0) << "a spectrum from before the audio that went unseen";
    }
}

TEST (Spectrogram, StartsAfreshOnlyForAnotherHeightOrRate)
{
    Spectrogram spectrogram;
    Frames frames;
    spectrogram.setTimeWindow (1100);
    const auto rows = spectrogram.add (frames.next (1024.0f));

    // 1100 and 1200 ms share one height, so the rows already drawn stay.
    spectrogram.setTimeWindow (1200);
    EXPECT_EQ (countLitRows (spectrogram), rows);

    // At a new rate, the spectrum stands for its own frame alone.
    auto atAnotherRate = frames.next (1024.0f);
    atAnotherRate.sampleRate = 8000.0;
    atAnotherRate.endSample += 100000;
    // The return value counts the whole picture as new, though few rows are lit: 1024 / 8000 s *
    // 512 / 1.2 = 54.6, so 54. The jump of 100000 samples adds nothing, as it cannot be measured
    // against the old rate.
    EXPECT_EQ (spectrogram.add (atAnotherRate), 512);
    EXPECT_EQ (countLitRows (spectrogram), (int) (1024 / 8000.0 * 512 / 1.2));
    // The top of the scale is half the sample rate, and a frequency beyond it has no position.
    EXPECT_EQ (spectrogram.getPositionOf (4000.0), 1.0f);
    EXPECT_EQ (spectrogram.getPositionOf (8000.0), std::nullopt);

    spectrogram.setTimeWindow (500);
    EXPECT_EQ (countLitRows (spectrogram), 0);
}

TEST (Spectrogram, EachStepMovesEveryOldRowUpByTheNewRowsAtAnyTimeWindow)
{
    for (const auto milliseconds : { 100, 1000, 1100, 10000 })
    {
        Spectrogram spectrogram;
        spectrogram.setTimeWindow (milliseconds);
        juce::Random random (milliseconds);
        Frames frames;

        // Long enough for the rows to wrap round whatever holds them several times.
        for (int step = 0; step < 400; ++step)
        {
            const auto before = spectrogram.getImage().createCopy();
            // About every seventh step is a gap of up to 10 ms, the others are frames at levels
            // from 0 down to -100 dB. A short gap may add no row at all; the picture must then
            // stay exactly as it was.
            const auto newRows =
                step % 7 == 3 ? spectrogram.skipTo (frames.skip (0.01 * random.nextDouble()))
                              : spectrogram.add (frames.next (1024.0f * std::pow (10.0f, -5.0f * random.nextFloat())));
            const auto& after = spectrogram.getImage();
            ASSERT_EQ (after.getBounds(), before.getBounds());

            // What stands at a row now stood newRows lower before. With 11 new rows, row 0 shows
            // the former row 11, and the last 11 rows have no former counterpart, so the loop
            // stops before them.
            for (int row = 0; row < after.getHeight() - newRows; ++row)
                for (const auto column : { 0, 200, 511 })
                    ASSERT_EQ (after.getPixelAt (column, row), before.getPixelAt (column, row + newRows))
                        << milliseconds << " ms, step " << step << ", row " << row << ", column " << column;

            // All the new rows show the new spectrum, or are black for audio that went unseen.
            for (int row = after.getHeight() - newRows; row < after.getHeight(); ++row)
                ASSERT_EQ (after.getPixelAt (200, row), after.getPixelAt (200, after.getHeight() - 1));
        }
    }
}

} // namespace
} // namespace fendracor
