/*
 * Translates pointer steps into parameter changes for one grabbed control point. moveBy() passes a
 * step to adjustParameterFromDrag() once for each axis, or a single time with the axis from
 * chooseAxis() if the point keeps to one. The handles table, indexed by the point, says which
 * parameter an axis changes and by how much per pixel. The first movement opens a change gesture
 * on all the gesture targets, and the destructor closes it on the same ones.
 */
#include "Displays/Waveform/PointDrag.h"

#include "Displays/Waveform/ControlPoints.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

/** What movement along one axis changes. Up is negative on the screen, and raises a value. */
struct Target
{
    const char* id = nullptr;
    float unitsPerPixel = 0.0f;
    float ceiling = std::numeric_limits<float>::max(); ///< Where a rise stops short of the parameter's own end
};

constexpr Target threshold { ParamID::threshold, -1.5f }, range { ParamID::range, -1.5f };
constexpr Target curve { ParamID::curve, -0.225f };
constexpr Target attack { ParamID::attack, 1.5f }, hold { ParamID::hold, 5.0f };
constexpr Target release { ParamID::release, 5.0f, 1000.0f };

// Has to hold each target that handles uses, or that parameter would change outside a gesture.
constexpr std::array gestureTargets { threshold, range, attack, hold, release, curve };

struct Handle
{
    Target horizontal, vertical;
    bool keepsToOneAxis = false;
};

constexpr std::array<Handle, ControlPoints::numPoints> handles {
    { { {}, range }, { attack, threshold }, { hold, threshold }, { release, curve, true }, { release, range } }
};

/** Quick movements count for up to 1.75 times their length. */
float accelerate (float pixels)
{
    // A step of 10 pixels counts as 10 * (1 + 0.5 * 0.2) = 11, and from 75 pixels on the factor
    // stays at 1.75.
    return pixels * (1.0f + 0.5f * std::min (std::abs (pixels) / 50.0f, 1.5f));
}

} // namespace

PointDrag::PointDrag (juce::AudioProcessorValueTreeState& parametersToChange, std::size_t grabbedPoint)
    : parameters (parametersToChange), point (grabbedPoint)
{
}

PointDrag::~PointDrag()
{
    if (gestureActive)
        for (const auto& target : gestureTargets)
            parameters.getParameter (target.id)->endChangeGesture();
}

void PointDrag::moveBy (juce::Point<int> step)
{
    if (handles[point].keepsToOneAxis)
        return adjustParameterFromDrag (chooseAxis (step), step);

    adjustParameterFromDrag (Axis::horizontal, step);
    adjustParameterFromDrag (Axis::vertical, step);
}

PointDrag::Axis PointDrag::chooseAxis (juce::Point<int> step)
{
    constexpr int clearLead = 2;
    const auto horizontalLead = std::abs (step.x) - std::abs (step.y);

    // A step of (3, 1) leads by 2 and locks the horizontal axis for the rest of the drag. Before
    // that, a step of (1, 1) locks nothing and moves vertically for this step alone.
    if (! lockedAxis.has_value() && std::abs (horizontalLead) >= clearLead)
        lockedAxis = horizontalLead > 0 ? Axis::horizontal : Axis::vertical;

    return lockedAxis.value_or (step.y != 0 ? Axis::vertical : Axis::horizontal);
}

void PointDrag::adjustParameterFromDrag (Axis axis, juce::Point<int> step)
{
    const auto pixels = axis == Axis::horizontal ? step.x : step.y;

    if (pixels == 0)
        return;

    if (! std::exchange (gestureActive, true))
        for (const auto& target : gestureTargets)
            parameters.getParameter (target.id)->beginChangeGesture();

    const auto& [id, unitsPerPixel, ceiling] =
        axis == Axis::horizontal ? handles[point].horizontal : handles[point].vertical;

    if (id == nullptr)
        return;

    // The ceiling stops a rise; a value that the host or a knob set above it stays there, or comes down.
    const auto inForce = getParameterValue (parameters, id);
    const auto moved = inForce + unitsPerPixel * accelerate ((float) pixels);
    // With release at 980, 10 pixels to the right give 980 + 5 * 11 = 1035, which is cut to 1000.
    // From 1500 the same step stays at 1500.
    setParameterFromDrag (id, moved > inForce ? std::min (moved, std::max (inForce, ceiling)) : moved);
}

void PointDrag::setParameterFromDrag (const char* id, float value)
{
    auto& parameter = *parameters.getParameter (id);
    // The host is given values from 0 to 1, so the value is kept to the parameter's range before
    // it is converted.
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (limitToRange (parameter, value)));
}

} // namespace fendracor
