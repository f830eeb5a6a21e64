#include "Editor/Parts/MakerLettering.h"

namespace fendracor
{
namespace
{

constexpr auto makerName = "QUENTARO LAB";
constexpr float letterHeight = 18.0f, tracking = -1.2f, left = 10.0f;
constexpr int barHeight = 30, lineHeight = 20;

} // namespace

juce::Rectangle<float> MakerLettering::paint (juce::Graphics& g, int windowHeight)
{
    const juce::Font font (juce::FontOptions ("Futura", letterHeight, juce::Font::bold));
    const auto height = font.getHeight(), ascent = font.getAscent(), descent = font.getDescent();
    const auto base = ((float) lineHeight - height) / 2.0f + (float) (windowHeight - barHeight) + height;

    g.setColour (juce::Colour (0xff808080));
    g.setFont (font);

    auto x = left;
    const juce::String name (makerName);

    for (const auto character : name)
    {
        const juce::String letter = juce::String::charToString (character);
        const auto width = std::ceil (juce::GlyphArrangement::getStringWidth (font, letter));
        const juce::Rectangle<int> box ((int) x, (int) (base - height * ascent / (ascent + descent)), (int) width,
                                        (int) height);
        g.drawText (letter, box, juce::Justification::bottomLeft, true);
        x += width + tracking;
    }

    return { left, base - std::floor (height), x - left, std::floor (height) };
}

} // namespace fendracor
