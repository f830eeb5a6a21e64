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
    layOut();
    scrollOffset = getWidth() >= 1 ? (float) getWidth() : 0.0f;
    repaint();
}

void ScrollingMessageLabel::layOut()
{
    layoutFont = getFont();
    glyphs.clear();
    glyphs.addLineOfText (layoutFont, message, 0.0f, 0.0f);
    glyphBounds = glyphs.getBoundingBox (0, -1, true);
    // As a text is measured: without the spaces at its end.
    textWidth = (int) std::ceil (glyphs.getBoundingBox (0, -1, false).getRight());
}

void ScrollingMessageLabel::layOutForFont()
{
    if (getFont() != layoutFont)
        layOut();
}

void ScrollingMessageLabel::scrollStep()
{
    if (message.isEmpty())
        return;

    layOutForFont();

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

    layOutForFont();

    // Where drawing the text in this area would put it.
    const auto wide = textWidth > getWidth();
    const auto area = wide ? juce::Rectangle<int> ((int) scrollOffset, 0, textWidth, getHeight()) : getLocalBounds();
    const auto placed = (wide ? juce::Justification (juce::Justification::centredLeft) : getJustificationType())
                            .appliedToRectangle (glyphBounds, area.toFloat());

    // Only the glyphs in sight: a long text has many more.
    const auto shift = placed.getPosition() - glyphBounds.getPosition();
    const auto sight = g.getClipBounds().toFloat().expanded (2.0f, 0.0f) - juce::Point (shift.x, 0.0f);
    juce::GlyphArrangement inSight;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        if (const auto& glyph = glyphs.getGlyph (i);
            glyph.getRight() >= sight.getX() && glyph.getLeft() <= sight.getRight())
            inSight.addGlyph (glyph);

    g.setColour (look.findColour (textColourId));
    inSight.draw (g, juce::AffineTransform::translation (shift));
}

} // namespace fendracor
