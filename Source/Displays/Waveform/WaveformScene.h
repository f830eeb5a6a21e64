#pragma once

#include "Displays/Waveform/SampleRing.h"
#include "Support/DisplayOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

// What a picture of the waveform is made from. These are plain values, so that drawing needs no processor.
// Any thread but the audio thread, which must not read the parameters as GateShape::from does.

namespace fendracor
{

class TraceHistory;

/** The parameters that shape the fader trace and place the markers. */
struct GateShape
{
    /** The values in force. Each is finite and within its parameter's range. */
    static GateShape from (const juce::AudioProcessorValueTreeState& parameters);

    float getFloorDb() const { return thresholdDb + rangeDb; }
    bool operator== (const GateShape&) const = default;

    float thresholdDb = -20.0f, rangeDb = 0.0f;
    float attackMs = 1.0f, holdMs = 50.0f, releaseMs = 50.0f;
    float curve = 0.0f, accentDb = 0.0f, kneeDb = 0.0f;
};

/** Which parts of the picture are drawn. */
struct WaveformLayers
{
    bool operator== (const WaveformLayers&) const = default;

    bool showInputTrace = true, showOutputTrace = true, showThresholdMarker = true;
    bool showFaderTrace = true; ///< Focus mode draws it regardless.
};

/** Everything that decides the picture, except for the samples and the control points. */
struct WaveformScene
{
    static constexpr float lowestDb = -80.0f;

    /** Where the reference line stands, and the attack begins in focus mode, as a share of the width. */
    static constexpr float referencePosition = 0.3f;

    float getReferenceX() const { return referencePosition * width; }
    float levelToY (float db) const { return height * db / lowestDb; }
    float sampleToY (float sample) const
    {
        // Well below the lowest level the logarithm would only be clamped to it, and most samples of a gated signal
        // lie there.
        constexpr float surelyBelowLowest = 0.99e-4f;
        const auto magnitude = std::abs (sample);

        if (! (magnitude >= surelyBelowLowest))
            return levelToY (lowestDb);

        return levelToY (juce::Decibels::gainToDecibels (magnitude, lowestDb));
    }

    bool operator== (const WaveformScene&) const = default;

    float width = 0.0f, height = 0.0f;
    GateShape gate;
    float timeWindowMs = 500.0f; ///< What the width stands for on the fader trace; above 0
    bool playing = false, focus = false, reverse = false, externalKey = false;

    WaveformLayers layers;
    ThemeType theme = 1;
    VertexDensityMode density = VertexDensityMode::Low;
    float traceOpacity = 1.0f;
};

/** The samples of one picture, oldest first. They are read where the history keeps them, which saves copying each
    lane for every picture, so they last only until the history next changes.
*/
struct WaveformSamples
{
    static WaveformSamples from (const TraceHistory& history, const WaveformScene& scene);

    SampleView input, output, faderGain, sidechain;
};

} // namespace fendracor
