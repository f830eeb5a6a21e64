#include "Editor/Parts/ScrollingMessageLabel.h"

namespace fendracor
{

ScrollingMessageLabel::ScrollingMessageLabel()
{
    setColour (backgroundColourId, juce::Colour (0xff2a2a2a));
    setColour (textColourId, juce::Colours::white);
    setFont (juce::FontOptions (10.0f, juce::Font::bold));
    setJustificationType (juce::Justification::centredLeft);
}

ScrollingMessageLabel::~ScrollingMessageLabel() = default;

void ScrollingMessageLabel::setMessage (const juce::String& newMessage)
{
    message = newMessage;
    scrollOffset = getWidth() >= 1 ? (float) getWidth() : 0.0f;
    repaint();
}

int ScrollingMessageLabel::getTextWidth() const
{
    return (int) std::ceil (juce::TextLayout::getStringWidth (getFont(), message));
}

void ScrollingMessageLabel::scrollStep()
{
    if (message.isEmpty())
        return;

    const int textWidth = getTextWidth();

    // A text that fits stands still, and is not drawn again.
    if (textWidth <= getWidth())
        return;

    scrollOffset -= scrollSpeed;

    if ((float) textWidth + scrollOffset < 0.0f)
        scrollOffset = (float) getWidth();

    repaint();
}

void ScrollingMessageLabel::paint (juce::Graphics& g)
{
    // The label's own colours are those of the window's look, as on every other label of the bar.
    auto& look = getLookAndFeel();
    g.fillAll (look.findColour (backgroundColourId));

    if (message.isEmpty())
        return;

    g.setColour (look.findColour (textColourId));
    g.setFont (getFont());

    const int textWidth = getTextWidth();

    if (textWidth > getWidth())
        g.drawText (message, juce::Rectangle<int> ((int) scrollOffset, 0, textWidth, getHeight()),
                    juce::Justification::centredLeft, true);
    else
        g.drawText (message, getLocalBounds(), getJustificationType(), true);
}

} // namespace fendracor
