#pragma once

#include "Displays/Waveform/FaderTrace.h"

namespace fendracor
{

/** The five handles of focus mode: where they are, which one is held, and the pulse of one that was let go.
    They are numbered in the order of FaderCorners. Message thread.
*/
class ControlPoints
{
public:
    static constexpr std::size_t numPoints = 5;

    /** Puts the points on the corners of the fader trace. */
    void placeOn (const FaderCorners& corners);

    /** A rough layout, for as long as there is no fader trace. */
    void placeFromParameters (const GateShape& gate, const WaveformScene& scene, float timeWindowMs);

    /** Takes hold of the first point within reach, if any, and returns its number. */
    std::optional<std::size_t> grab (juce::Point<float> position);

    /** Lets go of the point that is held, which then pulses. */
    void release();

    /** Moves the pulse on by one frame. False if there is none. */
    bool animate();

    void paint (juce::Graphics& g) const;

private:
    /** The pulse follows a bouncing ball. */
    struct Bounce
    {
        std::size_t point;
        float offset, velocity;
    };

    std::array<juce::Point<float>, numPoints> positions;
    std::optional<std::size_t> selectedPoint;
    std::optional<Bounce> bounce;
};

} // namespace fendracor
