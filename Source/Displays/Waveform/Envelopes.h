#pragma once

#include "Displays/Waveform/WaveformScene.h"

// The gate's movement as the waveform draws it: worked out from the parameters, and lined up with the signal.
// Plain calculations, for any thread.

namespace fendracor
{

/** One opening of the gate, which begins where the input first passes the threshold, or in focus mode at the
    reference line. Times are in milliseconds from the left edge.
*/
class OpeningEnvelope
{
public:
    /** The input must have at least two samples. */
    OpeningEnvelope (const WaveformScene& scene, const SampleView& input);

    float getLevelDb (float ms) const;

    float attackStart = 0.0f, attackEnd = 0.0f, holdEnd = 0.0f, releaseMiddle = 0.0f, releaseEnd = 0.0f;

private:
    GateShape gate;
    bool focus, opens = false;
};

/** One dip of the reversed gate, which stays down for as long as the input is loud. Positions are shares of the
    width.
*/
class DuckingEnvelope
{
public:
    /** The input must have at least two samples. */
    DuckingEnvelope (const WaveformScene& scene, const WaveformSamples& samples);

    float getLevelDb (float position) const;

private:
    GateShape gate;
    bool ducks = false;
    float attackStart = 0.0f, attackEnd = 0.0f, holdEnd = 0.0f, releaseLength = 0.0f;
};

/** The level that bounds the output trace in focus mode, at a time in milliseconds from the left edge. */
float getFocusEnvelopeDb (const WaveformScene& scene, float ms);

} // namespace fendracor
