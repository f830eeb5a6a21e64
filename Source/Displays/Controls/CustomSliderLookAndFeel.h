#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The look of the side panel's controls: a label, such as a combo box's, is small, centred and bare. Message thread.
 */
class CustomSliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override
    {
        g.setFont (juce::FontOptions (11.0f));
        g.setColour (label.findColour (juce::Label::textColourId));
        g.drawFittedText (label.getText(), label.getLocalBounds(), juce::Justification::centred, 1);
    }
};

} // namespace fendracor
