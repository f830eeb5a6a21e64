/*
 * Paints buttons in two styles, chosen by caption: flat red squares for three single letters, and
 * rounded, glossy keys in the given background colour for the rest. The background is built up
 * from back to front, so the order of the drawing calls matters. The caption is painted separately
 * and takes the same opacity for a disabled button as the key does.
 */
#include "Displays/Controls/CustomButtonLookAndFeel.h"

#include "Displays/TextFit.h"

namespace fendracor
{
namespace
{

constexpr float cornerSize = 2.0f, shadowOffset = 2.0f, captionHeight = 9.5f;

const juce::Colour modeColour { 0xffcc0000 }, litModeColour { 0xffd42a2a }, modeShadowColour { 0x80000000 };
const juce::Colour glossColour { 0x40ffffff }, outlineColour { 0x99666666 }, bottomLineColour { 0x30000000 };
const juce::Colour captionShadowColour { 0x20000000 };
const std::array keyShadowColours { juce::Colour (0x33000000), juce::Colour (0x26000000), juce::Colour (0x1a000000) };

// The match is exact, so a button whose caption changes to or from one of these letters changes
// its style too.
bool isAGainModeButton (const juce::Button& button)
{
    const auto& caption = button.getButtonText();
    return caption == "L" || caption == "S" || caption == "O";
}

float opacityOf (const juce::Button& button)
{
    return button.isEnabled() ? 1.0f : 0.5f;
}

// The square ignores the background colour, keyboard focus and the enabled state.
void drawModeSquare (juce::Graphics& g, juce::Rectangle<float> body, bool isLit)
{
    g.setColour (modeShadowColour);
    g.fillRect (body.translated (shadowOffset, shadowOffset));
    g.setColour (isLit ? litModeColour : modeColour);
    g.fillRect (body);
    g.setColour (juce::Colours::black);
    g.drawRect (body);
}

void drawKeyShadow (juce::Graphics& g, juce::Rectangle<float> body)
{
    auto offset = shadowOffset;

    for (const auto colour : keyShadowColours)
    {
        g.setColour (colour);
        // The offset is a position in the button, not a shift of the body, which starts at 0.5.
        // The layers start at 2.0, 2.3 and 2.6, each fainter than the last, so their overlap
        // softens the edge.
        g.fillRoundedRectangle (body.withPosition (offset, offset), cornerSize);
        offset += 0.3f;
    }
}

void drawKey (juce::Graphics& g, juce::Rectangle<float> body, juce::Colour colour, float relief)
{
    using Gradient = juce::ColourGradient;

    g.setGradientFill (Gradient::vertical (colour.brighter (relief), colour.darker (relief), body));
    g.fillRoundedRectangle (body, cornerSize);

    // The gloss fades out at 40% of the height and stays transparent below: on a body 20 high it
    // ends 8 below the top.
    g.setGradientFill (
        Gradient::vertical (glossColour, juce::Colours::transparentBlack, body.withHeight (0.4f * body.getHeight())));
    g.fillRoundedRectangle (body.reduced (0.5f), cornerSize);

    g.setColour (outlineColour);
    g.drawRoundedRectangle (body, cornerSize, 1.0f);

    const auto lineY = body.getBottom() - 0.5f;
    g.setColour (bottomLineColour);
    g.drawLine (body.getX() + 1.0f, lineY, body.getRight() - 1.0f, lineY, 0.5f);
}

} // namespace

void CustomButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                    const juce::Colour& backgroundColour, bool isHighlighted,
                                                    bool isDown)
{
    // The half pixel inset keeps the key's outline, one pixel wide and centred on the edge, inside
    // the button.
    const auto body = button.getLocalBounds().toFloat().reduced (0.5f);

    if (body.isEmpty())
        return;

    if (isAGainModeButton (button))
    {
        drawModeSquare (g, body, isHighlighted || isDown);
        return;
    }

    // Focus shows as a stronger colour: saturation times 1.3 rather than 0.9.
    auto colour = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha (opacityOf (button));

    // Being pressed takes precedence over being highlighted, and shifts the colour less.
    if (isDown || isHighlighted)
        colour = colour.contrasting (isDown ? 0.05f : 0.1f);

    drawKeyShadow (g, body);
    // A pressed key gets a third of the usual relief, so it looks flatter.
    drawKey (g, body, colour, isDown ? 0.05f : 0.15f);
}

void CustomButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;

    // A caption too long for its key, as some translations are, is drawn smaller rather than cut.
    const auto& caption = button.getButtonText();
    g.setFont (fontToFit (caption, juce::FontOptions (captionHeight, juce::Font::bold), (float) button.getWidth()));

    // Both passes draw at the same place, the faint black one first, so it darkens the soft edges
    // of the letters rather than casting a shadow to one side.
    for (const auto colour :
         { captionShadowColour, button.findColour (colourId).withMultipliedAlpha (opacityOf (button)) })
    {
        g.setColour (colour);
        g.drawFittedText (caption, button.getLocalBounds(), juce::Justification::centred, 1);
    }
}

} // namespace fendracor
