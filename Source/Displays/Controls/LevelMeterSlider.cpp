/*
 * Keeps a meter level within 0 to 1 and paints the plain slider under a guard.
 */
#include "Displays/Controls/LevelMeterSlider.h"

#include "Support/Guard.h"

namespace fendracor
{

LevelMeterSlider::LevelMeterSlider() : juce::Slider (RotaryVerticalDrag, NoTextBox)
{
    setTextBoxStyle (NoTextBox, false, 0, 0);
}

void LevelMeterSlider::setMeterLevel (float level)
{
    if (! std::isfinite (level))
        return;

    meterLevel = std::clamp (level, 0.0f, 1.0f);
    repainter.repaint();
}

void LevelMeterSlider::paint (juce::Graphics& g)
{
    const auto paintSlider = [&] { juce::Slider::paint (g); };

    // A first attempt that reports failure is repeated once, and the second result is ignored.
    if (! guarded (silently(), paintSlider))
        guarded (silently(), paintSlider);
}

} // namespace fendracor
