#pragma once

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** Whether a picture is its reference to the eye: of the same size, each colour channel within 2 of 255 on at least
    99.9 % of the pixels, and none further than 16 away. The failure says how far it strays.
*/
inline testing::AssertionResult looksLike (const juce::Image& picture, const juce::Image& reference)
{
    if (picture.getBounds() != reference.getBounds())
        return testing::AssertionFailure()
               << "the picture is " << picture.getWidth() << " by " << picture.getHeight() << ", its reference "
               << reference.getWidth() << " by " << reference.getHeight();

    constexpr int closeEnough = 2, farthest = 16;
    constexpr double shareClose = 0.999;
    int numFar = 0, largest = 0;
    juce::Point<int> largestAt;

    for (int y = 0; y < picture.getHeight(); ++y)
    {
        for (int x = 0; x < picture.getWidth(); ++x)
        {
            const auto a = picture.getPixelAt (x, y), b = reference.getPixelAt (x, y);
            const auto distance =
                std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                            std::abs (a.getBlue() - b.getBlue()), std::abs (a.getAlpha() - b.getAlpha()) });
            numFar += distance > closeEnough ? 1 : 0;

            if (distance > largest)
            {
                largest = distance;
                largestAt = { x, y };
            }
        }
    }

    const auto numPixels = picture.getWidth() * picture.getHeight();

    if (numFar <= numPixels * (1.0 - shareClose) && largest <= farthest)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << numFar << " of " << numPixels << " pixels differ by more than " << closeEnough
                                       << ", the most by " << largest << " at (" << largestAt.toString() << ")";
}

} // namespace fendracor
