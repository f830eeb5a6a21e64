#pragma once

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

// Pictures kept under Tests/ to show that a change of the drawing code leaves what the user sees as it was.
// Any thread; the tests call it on the message thread.

namespace fendracor
{

/** How far a picture is from its reference, counted in pixels by their largest difference in a channel. */
struct PictureDifference
{
    static constexpr int nearTolerance = 2, farTolerance = 16;
    static constexpr double shareNearNeeded = 0.999;

    bool isWithinTolerance() const
    {
        return sameSize && numFar == 0 && (double) numNear >= shareNearNeeded * (double) numPixels;
    }

    bool sameSize = false;
    int numPixels = 0;
    int numNear = 0; ///< No channel further than nearTolerance
    int numFar = 0;  ///< Some channel further than farTolerance
    int largestDifference = 0;
};

/** Compares alpha, red, green and blue of each pixel. */
PictureDifference compare (const juce::Image& picture, const juce::Image& reference);

/** Passes if the two pictures are the same size and within the tolerances; says how far they are apart. */
testing::AssertionResult looksLike (const juce::Image& picture, const juce::Image& reference);

/** Where a test's reference pictures are kept, given relative to the Tests folder. */
juce::File referencePicturesIn (const juce::String& relativeFolder);

/** Fails unless the picture matches the PNG file within the tolerances. If the environment variable
    FENDRACOR_PICTURES names a folder, the picture is written there under the reference's name, to be looked at.
    A missing reference fails too: a reference is recorded once, by hand, from a picture that was looked at.
*/
testing::AssertionResult matchesReference (const juce::Image& picture, const juce::File& reference);

} // namespace fendracor
