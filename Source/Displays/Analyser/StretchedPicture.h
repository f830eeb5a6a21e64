#pragma once

#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** An opaque picture kept stretched to the size that it is shown at, pixel for pixel as Graphics::drawImage stretches
    it with the usual resampling quality, so that a paint only copies it. When the source scrolls upwards only its new
    rows are resampled across, and a row like the one above it is copied from that one; a row of the picture is then
    one blend of two resampled rows, or a copy of one where both are alike, as the rows of one step of a spectrogram
    are. Message thread.
*/
class StretchedPicture
{
public:
    /** Resamples the whole of an RGB source to that size. */
    void redraw (const juce::Image& source, int width, int height);

    /** The source has moved up by that many rows and as many at its bottom are new. It must have kept its size. */
    void scrollUp (const juce::Image& source, int rows);

    /** Whether the picture shows a source of that size at this size. */
    bool fits (const juce::Image& source, int width, int height) const;

    /** Until the next redraw it fits nothing. */
    void forget() { picture = {}; }

    const juce::Image& getImage() const { return picture; }

private:
    /** One output pixel along an axis: (256 - weight) parts of the first source pixel and weight parts of the second.
     */
    struct Tap
    {
        int first = 0, second = 0;
        juce::uint32 weight = 0;
    };

    static std::vector<Tap> tapsFor (int sourceSize, int size);

    void resampleAcross (const juce::Image::BitmapData& source, int sourceRow);
    void blendDown();
    std::size_t ringIndexOf (int sourceRow) const;

    std::vector<Tap> columnTaps, rowTaps;

    // For each source row, resampled to the picture's width: the weighted sums, the pixels that they round to, and
    // whether the row is the same as the one above it. Rings whose first row is the source's top row, so that a
    // scroll moves nothing.
    std::vector<juce::uint16> acrossRows;
    std::vector<juce::uint8> roundedRows;
    std::vector<bool> repeatsRowAbove;
    int topRow = 0;

    int sourceWidth = 0, sourceHeight = 0;
    juce::Image picture;
};

} // namespace fendracor
