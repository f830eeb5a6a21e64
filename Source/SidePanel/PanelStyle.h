#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The colours and small helpers that the side panel's sections share. Message thread.

namespace fendracor::PanelStyle
{

inline const juce::Colour background { 0xff10104a }, orange { 0xffffa500 }, darkGrey { 0xff2a2a2a };

struct ButtonColours
{
    juce::uint32 off, on, text, textOn;
};

inline constexpr ButtonColours orangeToggle { 0xff2a2a2a, 0xffffa500, 0xffffffff, 0xff000000 };

inline void setColours (juce::Button& button, const ButtonColours& colours)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (colours.off));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (colours.on));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (colours.text));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (colours.textOn));
}

inline void setLabelStyle (juce::Label& label, juce::FontOptions font, juce::Colour text,
                           juce::Justification justification)
{
    label.setFont (font);
    label.setColour (juce::Label::textColourId, text);
    label.setJustificationType (justification);
    label.setBorderSize ({});
}

/** A push button in one colour, with white text. */
inline void setPushButtonColour (juce::TextButton& button, juce::Colour colour)
{
    button.setColour (juce::TextButton::buttonColourId, colour);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
}

/** A width or a height that arithmetic has made negative is none. */
inline juce::Rectangle<int> box (int x, int y, int width, int height)
{
    return { x, y, std::max (0, width), std::max (0, height) };
}

} // namespace fendracor::PanelStyle
