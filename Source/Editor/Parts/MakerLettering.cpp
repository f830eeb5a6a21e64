#include "Editor/Parts/MakerLettering.h"

namespace fendracor
{
namespace
{

constexpr auto makerName = "QUENTARO LAB";
constexpr float letterHeight = 18.0f, tracking = -1.2f, left = 10.0f, spaceWidth = 0.3f;
constexpr int barHeight = 30, lineHeight = 20;

juce::Font letteringFont()
{
    return juce::FontOptions ("Futura", letterHeight, juce::Font::bold);
}

/** Measured once, since the typeface stays the same while the plug-in runs, and every repaint of the window asks. */
const std::vector<float>& letterWidths()
{
    static const auto widths = []
    {
        const auto font = letteringFont();
        std::vector<float> result;

        for (const auto character : juce::String (makerName))
            // A lone space measures nothing, so it gets the width of a narrow letter.
            result.push_back (character == ' ' ? std::ceil (letterHeight * spaceWidth)
                                               : std::ceil (juce::TextLayout::getStringWidth (
                                                   font, juce::String::charToString (character))));

        return result;
    }();

    return widths;
}

} // namespace

juce::Rectangle<float> MakerLettering::paint (juce::Graphics& g, int windowHeight)
{
    // On the line of the bottom bar's buttons, whatever the metrics of the typeface that stands in for Futura.
    const auto top = (float) (windowHeight - barHeight);
    const auto lineHeightF = (float) lineHeight;
    const auto& widths = letterWidths();

    auto right = left;

    for (const auto width : widths)
        right += width + tracking;

    const juce::Rectangle<float> area { left, top, right - left, lineHeightF };

    if (! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return area;

    g.setColour (juce::Colour (0xff808080));
    g.setFont (letteringFont());

    auto x = left;
    const juce::String name (makerName);

    for (int i = 0; i < name.length(); ++i)
    {
        const auto width = widths[(size_t) i];
        g.drawText (juce::String::charToString (name[i]), juce::Rectangle<float> (x, top, width, lineHeightF),
                    juce::Justification::centredLeft, false);
        x += width + tracking;
    }

    return area;
}

} // namespace fendracor
