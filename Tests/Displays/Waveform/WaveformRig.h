#pragma once

#include "Displays/Waveform/WaveformComponent.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{

/** A waveform that a real processor feeds. At 48 kHz it shows 24 samples, or half a millisecond, in a column and
    1 dB in five rows.
*/
struct WaveformRig : Rig
{
    static constexpr int samplesPerColumn = 24, lag = 2159;

    explicit WaveformRig (double sampleRate = 48000.0) : Rig (sampleRate, true)
    {
        waveform->setSize (1000, 400);
        waveform->setSampleRate (sampleRate);
        processor.setWaveformComponent (waveform);
        play (steady (0.0f, 1)); // The first block's input comes before the news that the host is playing.
    }

    ~WaveformRig() { processor.setWaveformComponent (nullptr); }

    /** Plays, and lets the display take it in. */
    void show (const Signal& input, const Signal& key = {}, int blockSize = 512)
    {
        play (input, key, blockSize);
        waveform->timerCallback();
    }

    /** Fills the display with silence and a burst between two columns. The key, if any, is a steady level. */
    void showBurst (int from, int to, float db, float key = 0.0f)
    {
        const auto input = steady (0.0f, from * samplesPerColumn)
                           + steady (juce::Decibels::decibelsToGain (db), (to - from) * samplesPerColumn)
                           + steady (0.0f, (1000 - to) * samplesPerColumn + lag);
        show (input, steady (key, (int) input.size()));
    }

    Signal read (Trace trace) const { return waveform->getHistory().read (trace); }
    juce::Image picture() { return pictureOf (*waveform); }

    std::shared_ptr<WaveformComponent> waveform = std::make_shared<WaveformComponent> (processor);
};

constexpr int rowOf (int db)
{
    return -5 * db;
}

inline int differenceOf (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

/** The first row from the top in which a column has the colour, or -1. */
inline int findRow (const juce::Image& picture, int x, juce::uint32 colour)
{
    for (int y = 0; y < picture.getHeight(); ++y)
        if (differenceOf (picture.getPixelAt (x, y), juce::Colour (colour)) <= 3)
            return y;

    return -1;
}

} // namespace fendracor
