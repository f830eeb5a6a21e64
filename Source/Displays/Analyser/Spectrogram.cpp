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
        clear();

    const auto newRows = getRowsPerStep();
    const auto height = image.getHeight(), keptRows = height - newRows;

    if (topRow + newRows + height > tape.getHeight())
    {
        tape.moveImageSection (0, 0, 0, topRow + newRows, numColumns, keptRows);
        topRow = 0;
    }
    else
        topRow += newRows;

    image = tape.getClippedImage ({ 0, topRow, numColumns, height });

    const juce::Image::BitmapData pixels (image, 0, keptRows, numColumns, newRows, juce::Image::BitmapData::writeOnly);

    for (int column = 0; column < numColumns; ++column)
        pixels.setPixelColour (column, 0, colourOf (column, spectrum.magnitudes[binOfColumn[(std::size_t) column]]));

    // The rows of one step are alike.
    for (int row = 1; row < newRows; ++row)
        std::memcpy (pixels.getLinePointer (row), pixels.getLinePointer (0),
                     (std::size_t) (numColumns * pixels.pixelStride));

    return startsAfresh ? image.getHeight() : newRows;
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

    // They follow from the rate alone, which a new picture may have.
    binOfColumn.resize (numColumns);

    for (int column = 0; column < numColumns; ++column)
        binOfColumn[(std::size_t) column] = getBinOfColumn (column);
}

int Spectrogram::getNumRows() const
{
    return std::clamp (timeWindowMs / millisecondsPerRow, minRows, maxRows);
}

int Spectrogram::getRowsPerStep() const
{
    const auto windowSeconds = std::max (timeWindowMs, 1) / 1000.0;
    return std::clamp ((int) (getNumRows() * getStepSeconds() / windowSeconds), 1, getNumRows() / 10);
}

std::size_t Spectrogram::getBinOfColumn (int column) const
{
    const auto hz = lowestHz * std::pow (getNyquistHz() / lowestHz, column / (numColumns - 1.0));
    return (std::size_t) std::min (hz * Spectrum::frameSize / sampleRate, Spectrum::numBins - 1.0);
}

} // namespace fendracor
