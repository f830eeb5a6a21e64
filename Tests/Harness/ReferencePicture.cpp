/*
 * Measures how far one picture is from another and turns the result into a test assertion.
 * matchesReference loads the stored picture and passes both to looksLike, which calls compare for
 * the counts and words them into the message, for a pass as well as a failure. A difference in
 * size ends the comparison before a pixel is read.
 */
#include "Harness/ReferencePicture.h"

namespace fendracor
{

PictureDifference compare (const juce::Image& picture, const juce::Image& reference)
{
    PictureDifference difference;
    difference.sameSize = picture.getBounds() == reference.getBounds();

    // The counts stay at zero, but sameSize is false, so isWithinTolerance fails. The loops below
    // take their limits from the picture alone and would read outside a smaller reference.
    if (! difference.sameSize)
        return difference;

    const juce::Image::BitmapData ours (picture, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData theirs (reference, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x)
        {
            // Reading colours instead of raw bytes lets pictures of different formats be compared.
            // A pixel of a format without alpha reads as opaque.
            const auto a = ours.getPixelColour (x, y), b = theirs.getPixelColour (x, y);
            // The channels are 8-bit values that widen to int before the subtraction, so a
            // negative difference doesn't wrap around.
            const auto largest =
                std::max ({ std::abs (a.getAlpha() - b.getAlpha()), std::abs (a.getRed() - b.getRed()),
                            std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()) });

            ++difference.numPixels;
            // A difference from 3 to 16 counts as neither near nor far: it only lowers the share
            // of near pixels. One of 17 or more fails the picture by itself.
            difference.numNear += largest <= PictureDifference::nearTolerance ? 1 : 0;
            difference.numFar += largest > PictureDifference::farTolerance ? 1 : 0;
            difference.largestDifference = std::max (difference.largestDifference, largest);
        }

    return difference;
}

juce::File referencePicturesIn (const juce::String& relativeFolder)
{
    return juce::File (FENDRACOR_TESTS_FOLDER).getChildFile (relativeFolder);
}

testing::AssertionResult looksLike (const juce::Image& picture, const juce::Image& reference)
{
    const auto difference = compare (picture, reference);

    if (! difference.sameSize)
        return testing::AssertionFailure()
               << "the picture is " << picture.getWidth() << " x " << picture.getHeight() << ", the reference "
               << reference.getWidth() << " x " << reference.getHeight();

    auto result = difference.isWithinTolerance() ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << difference.numNear << " of " << difference.numPixels << " pixels within "
                  << PictureDifference::nearTolerance << ", " << difference.numFar << " further than "
                  << PictureDifference::farTolerance << ", largest difference " << difference.largestDifference;
}

testing::AssertionResult matchesReference (const juce::Image& picture, const juce::File& reference)
{
    // Written before the reference is loaded, so a picture is there to look at even if the
    // reference is missing or the comparison fails.
    if (const auto folder = juce::SystemStats::getEnvironmentVariable ("FENDRACOR_PICTURES", {}); folder.isNotEmpty())
    {
        const auto copy = juce::File (folder).getChildFile (reference.getFileName());
        // FileOutputStream appends to a file that exists, so an older copy has to go first.
        copy.deleteFile();
        juce::FileOutputStream out (copy);
        juce::PNGImageFormat().writeImageToStream (picture, out);
    }

    const auto expected = juce::ImageFileFormat::loadFrom (reference);

    // Without this check an unreadable reference would be reported as a difference in size.
    if (! expected.isValid())
        return testing::AssertionFailure() << "No reference picture could be read from " << reference.getFullPathName();

    return looksLike (picture, expected) << " (" << reference.getFileName() << ")";
}

} // namespace fendracor
