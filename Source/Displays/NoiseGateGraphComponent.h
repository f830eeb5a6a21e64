#pragma once

#include "Displays/Controls/Repainter.h"

namespace fendracor
{

/** The gate's transfer curve, output level against input level, in a box that can be dragged around its parent.
    Message thread, except where noted.
*/
class NoiseGateGraphComponent : public juce::Component
{
public:
    NoiseGateGraphComponent();

    /** Any thread but the audio thread. Both are limited to -100..0 dB; one that is not a number is ignored. */
    void updateParameters (float newThresholdDb, float newRangeDb);

    /** The graph starts inactive, and draws nothing while it is. */
    void setActive (bool shouldBeActive);

    /** Where a drag may take it, in its parent's coordinates. Until one is given, anywhere within the parent. */
    void setDragArea (juce::Rectangle<int> area) { dragArea = area; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    std::atomic<float> thresholdDb { -20.0f }, rangeDb { -60.0f };
    bool active = false;
    juce::Point<int> dragStart;
    std::optional<juce::Rectangle<int>> dragArea;
    Repainter repainter { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoiseGateGraphComponent)
};

} // namespace fendracor
