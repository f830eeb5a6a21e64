#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** JUCE's own look, but a label whose text is too long for it, such as a translated caption or a preset's name in
    a combo box, is drawn in a smaller font instead of being cut. Message thread.
*/
class FittedLabelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Font getLabelFont (juce::Label& label) override;
};

} // namespace fendracor
