#include "Displays/Analyser/Spectrogram.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstring>

namespace fendracor
{
namespace
{

constexpr int numColumns = 512;
constexpr int millisecondsPerRow = 2, minRows = 128, maxRows = 512;
constexpr double stepsPerWindow = 60.0, minStepSeconds = 0.016, maxStepSeconds = 0.1;
constexpr double lowestHz = 20.0;
constexpr float blackDb = -100.0f;

juce::Colour colourOf (int column, float magnitude)
{
    // This also turns a magnitude that is not a number black.
    const auto level = juce::Decibels::gainToDecibels (magnitude / Spectrum::frameSize + 1.0e-8f, blackDb);
    const auto brightness = std::min (1.0f - level / blackDb, 1.0f);

    return juce::Colour::fromHSV ((float) column / numColumns, 1.0f, brightness, 1.0f);
}

/** Where the frame that ends at that sample began, or the signal's start if that is later. */
std::uint64_t startOfFrameEndingAt (std::uint64_t endSample)
{
    return endSample - std::min<std::uint64_t> (endSample, Spectrum::frameSize);
}

} // namespace

void Spectrogram::setTimeWindow (int milliseconds)
{
    timeWindowMs = milliseconds;

    if (image.getHeight() != getNumRows())
        clear();
}

double Spectrogram::getStepSeconds() const
{
    return std::clamp (timeWindowMs / 1000.0 / stepsPerWindow, minStepSeconds, maxStepSeconds);
}

int Spectrogram::add (const Spectrum& spectrum)
{
    // The old rows would stand under the wrong frequencies.
    const auto startsAfresh =
        ! juce::exactlyEqual (std::exchange (sampleRate, spectrum.sampleRate), spectrum.sampleRate);

    if (startsAfresh)
    {
        clear();
        shownUpTo = startOfFrameEndingAt (spectrum.endSample);
    }
    else if (shownUpTo.has_value() && spectrum.endSample <= *shownUpTo)
        return 0;

    const auto newRows = takeRowsFor (spectrum.endSample);

    if (newRows > 0)
    {
        scrollUp (newRows);
        const juce::Image::BitmapData pixels (image, 0, image.getHeight() - newRows, numColumns, newRows,
                                              juce::Image::BitmapData::writeOnly);

        for (int column = 0; column < numColumns; ++column)
            pixels.setPixelColour (column, 0,
                                   colourOf (column, spectrum.magnitudes[binOfColumn[(std::size_t) column]]));

        // The rows of one step are alike.
        for (int row = 1; row < newRows; ++row)
            std::memcpy (pixels.getLinePointer (row), pixels.getLinePointer (0),
                         (std::size_t) (numColumns * pixels.pixelStride));
    }

    return startsAfresh ? image.getHeight() : newRows;
}

int Spectrogram::skipTo (std::uint64_t endSample)
{
    if (! shownUpTo.has_value() || endSample <= *shownUpTo)
    {
        shownUpTo = std::max (shownUpTo.value_or (0), endSample);
        return 0;
    }

    const auto newRows = takeRowsFor (endSample);

    if (newRows == 0)
        return 0;

    scrollUp (newRows);
    image.clear ({ 0, image.getHeight() - newRows, numColumns, newRows }, juce::Colours::black);
    return newRows;
}

int Spectrogram::takeRowsFor (std::uint64_t endSample)
{
    const auto since = shownUpTo.value_or (startOfFrameEndingAt (endSample));
    shownUpTo = endSample;

    if (! (sampleRate > 0.0) || endSample <= since)
        return 0;

    // As many rows a second of audio as the time labels say.
    const auto rowsPerSecond = getNumRows() * 1000.0 / std::max (timeWindowMs, 1);
    const auto rows = partRow + (double) (endSample - since) / sampleRate * rowsPerSecond;
    const auto wholeRows = std::min (std::floor (rows), (double) getNumRows());

    partRow = wholeRows < getNumRows() ? rows - wholeRows : 0.0;
    return (int) wholeRows;
}

void Spectrogram::scrollUp (int rows)
{
    const auto height = image.getHeight(), keptRows = height - rows;

    if (topRow + rows + height > tape.getHeight())
    {
        if (keptRows > 0)
            tape.moveImageSection (0, 0, 0, topRow + rows, numColumns, keptRows);

        topRow = 0;
    }
    else
        topRow += rows;

    image = tape.getClippedImage ({ 0, topRow, numColumns, height });
}

std::optional<float> Spectrogram::getPositionOf (double hz) const
{
    if (hz <= lowestHz || hz > getNyquistHz())
        return std::nullopt;

    return (float) (std::log (hz / lowestHz) / std::log (getNyquistHz() / lowestHz));
}

void Spectrogram::clear()
{
    // In main memory, since every step writes single pixels; opaque, since every pixel is, so that drawing the picture
    // stretched copies it rather than blending it.
    tape = juce::Image (juce::Image::RGB, numColumns, 2 * getNumRows(), false, juce::SoftwareImageType());
    tape.clear (tape.getBounds(), juce::Colours::black);
    topRow = 0;
    image = tape.getClippedImage ({ 0, topRow, numColumns, getNumRows() });
    partRow = 0.0; // A part of a row of the old picture

    // They follow from the rate alone, which a new picture may have.
    binOfColumn.resize (numColumns);

    for (int column = 0; column < numColumns; ++column)
        binOfColumn[(std::size_t) column] = getBinOfColumn (column);
}

int Spectrogram::getNumRows() const
{
    return std::clamp (timeWindowMs / millisecondsPerRow, minRows, maxRows);
}

std::size_t Spectrogram::getBinOfColumn (int column) const
{
    const auto hz = lowestHz * std::pow (getNyquistHz() / lowestHz, column / (numColumns - 1.0));
    return (std::size_t) std::min (hz * Spectrum::frameSize / sampleRate, Spectrum::numBins - 1.0);
}

} // namespace fendracor
