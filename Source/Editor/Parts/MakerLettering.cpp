#include "Editor/Parts/MakerLettering.h"

namespace fendracor
{
namespace
{

constexpr auto makerName = "QUENTARO LAB";
constexpr float letterHeight = 18.0f, tracking = -1.2f, left = 10.0f, spaceWidth = 0.3f;
constexpr int barHeight = 30, lineHeight = 20;

} // namespace

juce::Rectangle<float> MakerLettering::paint (juce::Graphics& g, int windowHeight)
{
    const juce::Font font (juce::FontOptions ("Futura", letterHeight, juce::Font::bold));

    // On the line of the bottom bar's buttons, whatever the metrics of the typeface that stands in for Futura.
    const auto top = (float) (windowHeight - barHeight);
    const auto lineHeightF = (float) lineHeight;

    g.setColour (juce::Colour (0xff808080));
    g.setFont (font);

    auto x = left;

    for (const auto character : juce::String (makerName))
    {
        const auto letter = juce::String::charToString (character);
        // A lone space measures nothing, so it gets the width of a narrow letter.
        const auto width = character == ' ' ? std::ceil (letterHeight * spaceWidth)
                                            : std::ceil (juce::TextLayout::getStringWidth (font, letter));
        g.drawText (letter, juce::Rectangle<float> (x, top, width, lineHeightF), juce::Justification::centredLeft,
                    false);
        x += width + tracking;
    }

    return { left, top, x - left, lineHeightF };
}

} // namespace fendracor
