#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

/** One drag of a control point, which turns the pointer's steps into parameter changes. The host sees a single
    gesture, from the first step until this object goes. Message thread.
*/
class PointDrag
{
public:
    /** The point is numbered as in ControlPoints. */
    PointDrag (juce::AudioProcessorValueTreeState& parametersToChange, std::size_t grabbedPoint);
    ~PointDrag();

    void moveBy (juce::Point<int> step);

private:
    enum class Axis
    {
        horizontal,
        vertical
    };

    Axis chooseAxis (juce::Point<int> step);
    void adjustParameterFromDrag (Axis axis, juce::Point<int> step);
    void setParameterFromDrag (const char* id, float value);

    juce::AudioProcessorValueTreeState& parameters;
    const std::size_t point;
    std::optional<Axis> lockedAxis;
    bool gestureActive = false;

    JUCE_DECLARE_NON_COPYABLE (PointDrag)
};

} // namespace fendracor
