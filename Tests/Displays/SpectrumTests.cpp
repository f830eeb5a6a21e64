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
    EXPECT_FLOAT_EQ (bins[400], 2.0f * bins[100]);

    shaper.prepare (4 * 44100.0);
    bins.fill (1.0f);
    shaper.applySpectralTilt (bins);
    EXPECT_NEAR (bins[1], 2.0f * 1.169f, 0.002f);
}

TEST (SpectrumShaper, AveragesBandsUpwardsAndLeavesTheBinsAboveThem)
{
    Spectrum::Bins bins {};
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
    stream.setWanted (true);

    stream.push (steady (1.0f, 1023));
    EXPECT_FALSE (stream.advance());

    stream.push (steady (1.0f, 1) + steady (0.0f, 24));
    ASSERT_TRUE (stream.advance());
    EXPECT_FALSE (stream.advance());

    // The window's weights sum to 1024, so bins 0 and 1 hold 1024 and about 513, tilted. One band averages the two.
    EXPECT_NEAR (stream.getSpectrum().magnitudes[0], (1024.0f + 513.0f * 1.169f) / 2.0f, 1.0f);

    stream.push (steady (1.0f, 1000) + steady (0.0f, 1024) + steady (1.0f, 1023));
    ASSERT_TRUE (stream.advance());
    EXPECT_THAT (stream.getSpectrum().magnitudes, testing::Each (0.0f)) << "the last whole frame was silent";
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

    for (const auto rate : { 1.0e-30, 1.0, 40.0, 8000.0, 0.0, -1.0, (double) infinity, std::nan ("") })
    {
        stream.setSampleRate (rate);

        for (const auto sample : { infinity, std::nanf (""), 3.0e38f, 0.0f })
        {
            stream.push (steady (sample, 1024));
            ASSERT_TRUE (stream.advance());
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

        ASSERT_GT (buffer.getCurrent().front(), seen);
        seen = buffer.getCurrent().front();
        ASSERT_THAT (buffer.getCurrent(), testing::Each (seen));
    }
}

TEST (Spectrogram, TheTimeWindowSetsHeightPaceAndStep)
{
    struct Case
    {
        int windowMs, height, rowsPerStep;
        double stepSeconds;
    };

    for (const auto& c : { Case { 100, 128, 12, 0.016 }, Case { 1000, 500, 8, 1.0 / 60.0 }, Case { 1200, 512, 8, 0.02 },
                           Case { 10000, 512, 5, 0.1 }, Case { 1000000, 512, 1, 0.1 }, Case { 0, 128, 12, 0.016 } })
    {
        SCOPED_TRACE (c.windowMs);
        Spectrogram spectrogram;
        spectrogram.setTimeWindow (c.windowMs);
        spectrogram.add (flatSpectrum (1024.0f));

        EXPECT_EQ (spectrogram.getImage().getHeight(), c.height);
        EXPECT_EQ (countLitRows (spectrogram), c.rowsPerStep);
        EXPECT_NEAR (spectrogram.getStepSeconds(), c.stepSeconds, 1.0e-9);
    }
}

TEST (Spectrogram, ScrollsUpwardsWithFrequencyAsHueAndLevelAsBrightness)
{
    Spectrogram spectrogram;
    spectrogram.add (flatSpectrum (4096.0f));
    spectrogram.add (flatSpectrum (1024.0f * juce::Decibels::decibelsToGain (-60.0f)));
    spectrogram.add (flatSpectrum (0.0f));

    const auto& image = spectrogram.getImage();
    EXPECT_EQ (image.getPixelAt (0, 480), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (256, 480), juce::Colours::cyan);
    EXPECT_NEAR (image.getPixelAt (256, 488).getBrightness(), 0.4f, 0.01f);
    EXPECT_EQ (image.getPixelAt (256, 496), juce::Colours::black);
}

TEST (Spectrogram, StartsAfreshOnlyForAnotherHeightOrRate)
{
    Spectrogram spectrogram;
    spectrogram.setTimeWindow (1100);
    spectrogram.add (flatSpectrum (1024.0f));

    spectrogram.setTimeWindow (1200);
    EXPECT_EQ (countLitRows (spectrogram), 8);

    spectrogram.add (flatSpectrum (1024.0f, 8000.0));
    EXPECT_EQ (countLitRows (spectrogram), 8);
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

        // Long enough for the rows to wrap round whatever holds them several times.
        for (int step = 0; step < 400; ++step)
        {
            const auto before = spectrogram.getImage().createCopy();
            const auto newRows =
                spectrogram.add (flatSpectrum (1024.0f * std::pow (10.0f, -5.0f * random.nextFloat())));
            const auto& after = spectrogram.getImage();
            ASSERT_EQ (after.getBounds(), before.getBounds());

            for (int row = 0; row < after.getHeight() - newRows; ++row)
                for (const auto column : { 0, 200, 511 })
                    ASSERT_EQ (after.getPixelAt (column, row), before.getPixelAt (column, row + newRows))
                        << milliseconds << " ms, step " << step << ", row " << row << ", column " << column;

            // All the new rows show the new spectrum.
            for (int row = after.getHeight() - newRows; row < after.getHeight(); ++row)
                ASSERT_EQ (after.getPixelAt (200, row), after.getPixelAt (200, after.getHeight() - 1));
        }
    }
}

} // namespace
} // namespace fendracor
