#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Draws text buttons as raised, glossy keys, and the A-Gain mode button, which it knows by the captions L, S and O,
    as a flat red square. Message thread.
*/
class CustomButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};

} // namespace fendracor
