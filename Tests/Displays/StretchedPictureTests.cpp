#include "Displays/Analyser/Spectrogram.h"
#include "Displays/Analyser/StretchedPicture.h"
#include "Harness/ReferencePicture.h"

#include <gtest/gtest.h>

namespace fendracor
{
namespace
{

/** A spectrum whose every bin is a new level, so that each step's rows stand out from their neighbours. */
Spectrum noisySpectrum (juce::Random& random, double sampleRate)
{
    Spectrum spectrum { {}, sampleRate };

    for (auto& magnitude : spectrum.magnitudes)
        magnitude = 1024.0f * std::pow (10.0f, -5.0f * random.nextFloat());

    return spectrum;
}

/** The source as the renderer draws it stretched, at the place in a window where the analyser's plot lies. */
juce::Image drawnStretched (const juce::Image& source, int width, int height)
{
    constexpr int offset = 10;
    juce::Image window (juce::Image::RGB, width + 2 * offset, height + 2 * offset, true, juce::SoftwareImageType());
    juce::Graphics g (window);
    g.drawImage (source, juce::Rectangle (offset, offset, width, height).toFloat(),
                 juce::RectanglePlacement::stretchToFit);
    return window.getClippedImage ({ offset, offset, width, height }).createCopy();
}

testing::AssertionResult isWithin (int largestDifference, const juce::Image& picture, const juce::Image& expected)
{
    const auto difference = compare (picture, expected);

    if (difference.sameSize && difference.largestDifference <= largestDifference)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "differs by up to " << difference.largestDifference;
}

TEST (StretchedPicture, ScrolledAndPatchedItStaysTheSameAsDrawnAfreshAndAsTheRendererStretchesIt)
{
    const struct
    {
        int timeWindowMs, width, height;
    } cases[] = {
        { 1000, 364, 206 }, // the side panel's plot: smaller both ways
        { 100, 364, 206 },  // taller than the picture
        { 1200, 512, 512 }, // the picture's own size
        { 700, 1021, 333 }, // wider than the picture
        { 3000, 37, 19 },   // tiny
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.timeWindowMs << " ms at " << c.width << " x " << c.height);
        juce::Random random (c.width);
        Spectrogram spectrogram;
        spectrogram.setTimeWindow (c.timeWindowMs);
        StretchedPicture kept;
        kept.redraw (spectrogram.getImage(), c.width, c.height);

        // Enough steps to scroll every row out more than once; the rate changes half way, which starts afresh.
        for (int step = 0; step < 160; ++step)
        {
            SCOPED_TRACE (step);
            const auto newRows = spectrogram.add (noisySpectrum (random, step < 80 ? 48000.0 : 44100.0));
            const auto& source = spectrogram.getImage();
            ASSERT_TRUE (kept.fits (source, c.width, c.height));

            if (newRows < source.getHeight())
                kept.scrollUp (source, newRows);
            else
                kept.redraw (source, c.width, c.height);

            if (step % 8 != 0 && step != 80)
                continue;

            StretchedPicture fresh;
            fresh.redraw (source, c.width, c.height);
            ASSERT_TRUE (isWithin (0, kept.getImage(), fresh.getImage()));

            // The renderer steps along a line in 256ths of a pixel, which can fall one 256th away from the centre
            // of a pixel, and so one step of a channel.
            ASSERT_TRUE (isWithin (1, kept.getImage(), drawnStretched (source, c.width, c.height)));
        }
    }
}

TEST (StretchedPicture, FitsOnlyTheSizesThatItWasDrawnFor)
{
    Spectrogram spectrogram;
    StretchedPicture picture;
    EXPECT_FALSE (picture.fits (spectrogram.getImage(), 364, 206));

    picture.redraw (spectrogram.getImage(), 364, 206);
    EXPECT_TRUE (picture.fits (spectrogram.getImage(), 364, 206));
    EXPECT_FALSE (picture.fits (spectrogram.getImage(), 364, 207));
    EXPECT_FALSE (picture.fits (spectrogram.getImage(), 365, 206));

    spectrogram.setTimeWindow (100);
    EXPECT_FALSE (picture.fits (spectrogram.getImage(), 364, 206));
}

} // namespace
} // namespace fendracor
