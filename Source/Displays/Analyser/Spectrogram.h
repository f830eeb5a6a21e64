#pragma once

#include "Displays/Analyser/Spectrum.h"

#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** A picture of recent spectra that scrolls upwards. Frequency runs from left to right on a logarithmic scale and
    sets the hue; level sets the brightness. Message thread.
*/
class Spectrogram
{
public:
    Spectrogram() { clear(); }

    /** The picture starts afresh if the new window needs another number of rows. */
    void setTimeWindow (int milliseconds);
    int getTimeWindow() const { return timeWindowMs; }

    /** The shortest time from one spectrum to the next. */
    double getStepSeconds() const;

    /** Scrolls by the audio that has passed since the last spectrum, and fills the rows that come free with this
        one. A spectrum at another rate starts afresh; one that ends no later than what is shown is left out.
        Returns how many rows at the bottom are new; all of them when the picture started afresh.
    */
    int add (const Spectrum& spectrum);

    /** Scrolls black rows in for the audio that has passed unseen up to that sample, so that what was shown before
        stands as far in the past as it is. Returns how many rows at the bottom are new.
    */
    int skipTo (std::uint64_t endSample);

    /** Where a frequency lies, from 0 at the left edge to 1 at the right. Nothing if it is off the scale. */
    std::optional<float> getPositionOf (double hz) const;

    const juce::Image& getImage() const { return image; }

private:
    void clear();
    int getNumRows() const;
    int takeRowsFor (std::uint64_t endSample);
    void scrollUp (int rows);
    double getNyquistHz() const { return sampleRate / 2.0; }
    std::size_t getBinOfColumn (int column) const;

    int timeWindowMs = 1000;
    double sampleRate = Spectrum::defaultSampleRate;

    // The picture is a view of rows of a taller tape, which a step moves down by the new rows; only when it reaches
    // the tape's end are the rows moved back to the top, so that a step seldom moves the whole picture.
    juce::Image tape, image;
    int topRow = 0;

    // The audio that the bottom row reaches to, and the part of a row that it has passed beyond the last whole one.
    std::optional<std::uint64_t> shownUpTo;
    double partRow = 0.0;

    std::vector<std::size_t> binOfColumn;
};

} // namespace fendracor
