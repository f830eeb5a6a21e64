/*
 * Places, grabs, animates and draws the handles of focus mode. A grab marks one point as selected,
 * letting go turns that mark into a bounce, and each animation step moves the bounce until it dies
 * out. Painting reads both states, so the owner has to repaint after each step for the pulse to be
 * seen.
 */
#include "Displays/Waveform/ControlPoints.h"

namespace fendracor
{
namespace
{

constexpr float reach = 25.0f;

const juce::Colour pointColour { 0xfffff8e1 };
constexpr float restingDiameter = 8.0f, heldDiameter = 12.0f, glowAlpha = 0.2f;

constexpr float launchVelocity = -8.0f, gravity = 0.5f, elasticity = 0.85f;
constexpr float offsetForDoubleSize = -20.0f, largestScale = 1.5f;

void fillDisc (juce::Graphics& g, juce::Point<float> centre, float diameter, juce::Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (centre));
}

} // namespace

void ControlPoints::placeOn (const FaderCorners& corners)
{
    positions = { corners.attackStart, corners.attackMarker, corners.holdEnd, corners.releaseMiddle,
                  corners.releaseEnd };
}

void ControlPoints::placeFromParameters (const GateShape& gate, const WaveformScene& scene, float timeWindowMs)
{
    constexpr float leadInMs = 50.0f;

    const auto at = [&] (float ms, float db)
    { return juce::Point (ms / timeWindowMs * scene.width, scene.levelToY (db)); };
    const auto holdEnd = leadInMs + gate.attackMs + gate.holdMs;
    const auto releaseEnd = at (holdEnd + gate.releaseMs, gate.getFloorDb());

    // The marker shares its place with the release end. With an attack of 10 ms, a hold of 40 and
    // a window of 1000, the hold ends at 100 ms, a tenth of the width.
    placeOn (
        { .attackStart = { scene.getReferenceX(), scene.levelToY (gate.thresholdDb) },
          .attackMarker = releaseEnd,
          .holdEnd = at (holdEnd, gate.thresholdDb),
          .releaseMiddle = at (holdEnd + 0.5f * gate.releaseMs, gate.thresholdDb + (1.0f - gate.curve) * gate.rangeDb),
          .releaseEnd = releaseEnd });
}

std::optional<std::size_t> ControlPoints::grab (juce::Point<float> position)
{
    selectedPoint.reset();

    // The lowest number within reach wins, not the nearest point; where the marker covers the
    // release end, the marker is taken.
    for (std::size_t point = 0; point < numPoints && ! selectedPoint.has_value(); ++point)
        if (positions[point].getDistanceFrom (position) <= reach)
            selectedPoint = point;

    return selectedPoint;
}

void ControlPoints::release()
{
    // The exchange clears the selection, so a second call without a new grab starts no pulse.
    if (const auto point = std::exchange (selectedPoint, std::nullopt))
        bounce = Bounce { *point, 0.0f, launchVelocity };
}

bool ControlPoints::animate()
{
    if (! bounce.has_value())
        return false;

    // Upwards is negative. From -8 the first frame gives velocity -7.5 and offset -7.5; the offset
    // peaks at -60 and is back at 0 on frame 31 with velocity 7.5, which rebounds as -6.375.
    bounce->velocity += gravity;
    bounce->offset += bounce->velocity;

    if (bounce->offset >= 0.0f)
    {
        bounce->offset = 0.0f;
        bounce->velocity *= -elasticity;

        // Too slow to leave the ground again.
        if (std::abs (bounce->velocity) <= gravity)
            bounce.reset();
    }

    // Also true on the frame that ends the bounce, so that the point is painted once more at its
    // resting size.
    return true;
}

void ControlPoints::paint (juce::Graphics& g) const
{
    for (std::size_t point = 0; point < numPoints; ++point)
    {
        auto diameter = point == selectedPoint ? heldDiameter : restingDiameter;

        // The offset is never above 0 here, so the point only grows: -5 gives 1.25 times, and from
        // -10 on it stays at 1.5.
        if (bounce.has_value() && bounce->point == point)
            diameter *= std::min (1.0f + bounce->offset / offsetForDoubleSize, largestScale);

        // Drawn from the widest ring inwards, so that the glow grows denser towards the point.
        if (point == selectedPoint)
            for (const auto ring : { 3.0f, 2.0f, 1.0f })
                fillDisc (g, positions[point], diameter + 2.0f * ring, pointColour.withAlpha (glowAlpha / ring));

        fillDisc (g, positions[point], diameter, pointColour);
    }
}

} // namespace fendracor
