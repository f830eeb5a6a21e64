/*
 * Checks the tolerances of compare on flat grey pictures in which a known number of pixels is
 * changed by a known amount.
 */
#include "Harness/ReferencePicture.h"

namespace fendracor
{
namespace
{

TEST (ReferencePicture, ToleratesSmallDifferencesOnAlmostEveryPixelAndNoLargeOne)
{
    constexpr int width = 100, height = 20; // 2000 pixels, of which 0.1 % are 2
    const juce::Colour grey (0xff808080);

    struct Change
    {
        // The change is signed and goes to the blue channel alone, so it is also the largest
        // difference.
        int numPixels, by;
        bool matches;
    };

    // At least 1998 of the 2000 pixels must be near. Two pixels off by 3 leave exactly 1998 and
    // pass, three leave 1997 and fail. A difference of 16 is still not far, while a single pixel
    // off by 17 is.
    const Change changes[] { { 0, 0, true },  { 2000, 2, true }, { 2, 3, true },   { 3, 3, false },
                             { 2, 16, true }, { 1, 17, false },  { 1, -40, false } };

    for (const auto& [numPixels, by, matches] : changes)
    {
        // The formats differ on purpose: the row without changes then shows that the format alone
        // makes no difference.
        juce::Image reference (juce::Image::ARGB, width, height, false),
            picture (juce::Image::RGB, width, height, false);
        reference.clear (reference.getBounds(), grey);
        picture.clear (picture.getBounds(), grey);

        // Fills row by row: i = 100 lands on x = 0, y = 1. The blue value stays within a byte,
        // from 88 for -40 to 145 for 17.
        for (int i = 0; i < numPixels; ++i)
            picture.setPixelAt (i % width, i / width, juce::Colour::fromRGB (0x80, 0x80, (juce::uint8) (0x80 + by)));

        const auto difference = compare (picture, reference);
        EXPECT_EQ (difference.isWithinTolerance(), matches) << numPixels << " pixels changed by " << by;
        EXPECT_EQ (difference.largestDifference, std::abs (by));
        EXPECT_EQ (difference.numPixels, width * height);
    }

    EXPECT_FALSE (compare (juce::Image (juce::Image::RGB, 10, 10, true), juce::Image (juce::Image::RGB, 10, 11, true))
                      .isWithinTolerance());
}

} // namespace
} // namespace fendracor
