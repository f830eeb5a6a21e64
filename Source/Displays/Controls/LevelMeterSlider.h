#pragma once

#include "Displays/Controls/Repainter.h"

namespace fendracor
{

/** A plain rotary slider that carries a meter level. The level may be set from any thread but the audio thread. */
class LevelMeterSlider : public juce::Slider
{
public:
    LevelMeterSlider();

    /** Limits the level to 0..1. One that is not finite is ignored. */
    void setMeterLevel (float level);
    float getMeterLevel() const { return meterLevel; }

    void paint (juce::Graphics& g) override;

private:
    std::atomic<float> meterLevel { 0.0f };
    Repainter repainter { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelMeterSlider)
};

} // namespace fendracor
