/*
 * Picks a label's font by handing its text, its own font and the width inside its border to
 * fontToFit.
 */
#include "Displays/Controls/FittedLabelLookAndFeel.h"

#include "Displays/TextFit.h"

namespace fendracor
{

juce::Font FittedLabelLookAndFeel::getLabelFont (juce::Label& label)
{
    const auto area = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    return fontToFit (label.getText(), label.getFont(), (float) area.getWidth());
}

} // namespace fendracor
