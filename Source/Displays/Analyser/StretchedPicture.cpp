/*
 * Stretches an RGB image in two passes: each source row is resampled across into a ring, then
 * pairs of ring rows are blended down into the picture. redraw() sets up the taps, the ring and
 * the picture, and must come before scrollUp(), which resamples just the new rows and blends the
 * whole picture again. All arithmetic is in whole 256ths, so rows that are alike can be copied
 * with the same result as a blend.
 */
#include "Displays/Analyser/StretchedPicture.h"

namespace fendracor
{
namespace
{

constexpr int channels = 3;
constexpr int subPixels = 256;

} // namespace

void StretchedPicture::redraw (const juce::Image& source, int width, int height)
{
    jassert (source.getFormat() == juce::Image::RGB);

    sourceWidth = source.getWidth();
    sourceHeight = source.getHeight();
    columnTaps = tapsFor (sourceWidth, width);
    rowTaps = tapsFor (sourceHeight, height);

    if (! picture.isValid() || picture.getWidth() != width || picture.getHeight() != height)
        picture =
            juce::Image (juce::Image::RGB, std::max (width, 1), std::max (height, 1), false, juce::SoftwareImageType());

    const auto values = (std::size_t) (sourceHeight * width * channels);
    acrossRows.assign (values, 0);
    roundedRows.assign (values, 0);
    repeatsRowAbove.assign ((std::size_t) sourceHeight, false);
    topRow = 0;

    const juce::Image::BitmapData pixels (source, juce::Image::BitmapData::readOnly);

    // From top to bottom, since a row that repeats the one above copies that row's finished
    // values.
    for (int row = 0; row < sourceHeight; ++row)
        resampleAcross (pixels, row);

    blendDown();
}

void StretchedPicture::scrollUp (const juce::Image& source, int rows)
{
    jassert (source.getWidth() == sourceWidth && source.getHeight() == sourceHeight);
    // A scroll by the full height or more resamples every row.
    rows = std::clamp (rows, 0, sourceHeight);

    // The rows that leave at the top make room in the ring for those that arrive at the bottom.
    topRow = (topRow + rows) % std::max (sourceHeight, 1);

    const juce::Image::BitmapData pixels (source, juce::Image::BitmapData::readOnly);

    for (int row = sourceHeight - rows; row < sourceHeight; ++row)
        resampleAcross (pixels, row);

    blendDown();
}

bool StretchedPicture::fits (const juce::Image& source, int width, int height) const
{
    // The tap counts hold the size that was asked for, whereas the picture is at least one pixel
    // each way.
    return picture.isValid() && source.getWidth() == sourceWidth && source.getHeight() == sourceHeight
           && (int) columnTaps.size() == width && (int) rowTaps.size() == height;
}

// The renderer samples each output pixel at its centre, mapped into the source and moved back by half a pixel, in
// 256ths of a pixel; beside the source's edges it takes the edge pixel alone.
std::vector<StretchedPicture::Tap> StretchedPicture::tapsFor (int sourceSize, int size)
{
    std::vector<Tap> taps ((std::size_t) std::max (size, 0));
    const auto scale = (float) sourceSize / (float) std::max (size, 1);
    const auto last = sourceSize - 1;

    for (int index = 0; index < size; ++index)
    {
        // Stretching 512 pixels to 1024 gives a scale of 0.5. Index 1 then yields 192 - 128 = 64,
        // so pixel 0 with weight 64: three quarters of pixel 0 and one quarter of pixel 1. Index 0
        // yields -64, which is beside the edge.
        const auto position = (int) (((float) index + 0.5f) * scale * (float) subPixels) - subPixels / 2;
        // The shift rounds down, so -64 gives -1 and takes the edge branch; a division would give
        // 0 and blend with a wrong weight.
        const auto pixel = position >> 8;

        if (pixel >= 0 && pixel < last)
            taps[(std::size_t) index] = { pixel, pixel + 1, (juce::uint32) (position & (subPixels - 1)) };
        else
        {
            // The inner maximum keeps the clamp's bounds in order for an empty source, where last
            // is -1.
            const auto edge = std::clamp (pixel, 0, std::max (last, 0));
            taps[(std::size_t) index] = { edge, edge, 0 };
        }
    }

    return taps;
}

std::size_t StretchedPicture::ringIndexOf (int sourceRow) const
{
    // With 512 rows and topRow 3, source row 510 is in slot 1. The height must not be zero, which
    // the row loops and the early return in blendDown() ensure.
    return (std::size_t) ((topRow + sourceRow) % sourceHeight);
}

void StretchedPicture::resampleAcross (const juce::Image::BitmapData& source, int sourceRow)
{
    jassert (source.pixelStride == channels);

    const auto* line = source.getLinePointer (sourceRow);
    const auto ringIndex = ringIndexOf (sourceRow);
    const auto values = columnTaps.size() * (std::size_t) channels;
    auto* across = acrossRows.data() + ringIndex * values;
    auto* rounded = roundedRows.data() + ringIndex * values;

    // Written for each row resampled, so a reused slot loses its old flag. After a scroll the new
    // top row may keep a flag about a row that has left; blendDown() never reads it, as it looks
    // only at the lower row of a pair.
    repeatsRowAbove[ringIndex] =
        sourceRow > 0
        && std::memcmp (line, source.getLinePointer (sourceRow - 1), (std::size_t) (sourceWidth * channels)) == 0;

    // The rows of one step are alike: the row above has been resampled already, and its slot in the ring holds it.
    if (repeatsRowAbove[ringIndex])
    {
        const auto aboveIndex = ringIndexOf (sourceRow - 1);
        std::copy_n (acrossRows.data() + aboveIndex * values, values, across);
        std::copy_n (roundedRows.data() + aboveIndex * values, values, rounded);
        return;
    }

    for (std::size_t column = 0; column < columnTaps.size(); ++column)
    {
        const auto& tap = columnTaps[column];
        const auto* first = line + tap.first * channels;
        const auto* second = line + tap.second * channels;

        // The two weights add up to 256, so a sum is at most 256 * 255 = 65280 and fits in 16
        // bits.
        for (int channel = 0; channel < channels; ++channel)
            across[column * channels + (std::size_t) channel] =
                (juce::uint16) ((subPixels - tap.weight) * first[channel] + tap.weight * second[channel]);
    }

    // What a blend of this row with one like it gives.
    for (std::size_t value = 0; value < values; ++value)
        rounded[value] = (juce::uint8) ((across[value] + subPixels / 2) >> 8);
}

void StretchedPicture::blendDown()
{
    // Without source pixels there is nothing to blend, and ringIndexOf() would divide by zero.
    if (sourceWidth < 1 || sourceHeight < 1)
    {
        picture.clear (picture.getBounds(), juce::Colours::black);
        return;
    }

    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::writeOnly);
    jassert (pixels.pixelStride == channels);

    const auto values = columnTaps.size() * (std::size_t) channels;
    // Both passes scale by 256, so the sums are in 65536ths, and half of that makes the final
    // shift round to nearest.
    constexpr juce::uint32 half = subPixels * subPixels / 2;

    for (int row = 0; row < (int) rowTaps.size(); ++row)
    {
        // In locals, which the bytes written cannot alias, so that the loop runs in vectors.
        const auto [first, second, weight] = rowTaps[(std::size_t) row];
        const auto upperIndex = ringIndexOf (first), lowerIndex = ringIndexOf (second);
        auto* line = pixels.getLinePointer (row);

        // For two equal rows the full blend gives (32768 + 256 * a) >> 16, which is the stored (a
        // + 128) >> 8. The flag of the lower row speaks for the pair because second is first + 1
        // whenever they differ.
        if (weight == 0 || first == second || repeatsRowAbove[lowerIndex])
        {
            std::memcpy (line, roundedRows.data() + upperIndex * values, values);
            continue;
        }

        const auto upperWeight = subPixels - weight;
        const auto* upper = acrossRows.data() + upperIndex * values;
        const auto* lower = acrossRows.data() + lowerIndex * values;

        for (std::size_t value = 0; value < values; ++value)
            line[value] = (juce::uint8) ((half + upperWeight * upper[value] + weight * lower[value]) >> 16);
    }
}

} // namespace fendracor
