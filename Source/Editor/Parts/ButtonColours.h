#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Gives a text button its colours off and on, and those of its text. Message thread. */
inline void setButtonColours (juce::TextButton& button, juce::uint32 off, juce::uint32 on, juce::uint32 textOff,
                              juce::uint32 textOn)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (off));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (textOff));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn));
}

} // namespace fendracor
