/*
 * Draws a hint as a rounded bubble with a shadow and vertically centred lines of text. The
 * language is read from the global settings at each paint, and it decides the font, the wrapping
 * and whether lines are checked for broken characters. Since the result is kept as an image, a
 * change of language shows only after a repaint.
 */
#include "Settings/CustomTooltipComponent.h"

#include "Settings/GlobalSettings.h"
#include "Settings/TooltipLayout.h"

namespace fendracor
{
namespace
{

constexpr juce::uint32 shadowColour = 0x4c000000, bodyColour = 0xff1a1a2e, textColour = 0xffffffff;
constexpr float shadowOffset = 4.0f, bodyOffset = 2.0f, cornerSize = 4.0f;
constexpr int paintWrapWidth = 300;

constexpr auto encodingError = "Text encoding error - please check language settings";

bool isUnicode (const juce::String& line)
{
    constexpr juce::uint32 lastCodePoint = 0x10ffff;

    // The cast makes a negative character, possible where wchar_t is signed, count as too large.
    for (const auto character : line)
        if ((juce::uint32) character > lastCodePoint)
            return false;

    return true;
}

} // namespace

CustomTooltipComponent::CustomTooltipComponent (const juce::String& hintText) : text (hintText)
{
    // A bubble can cover a wide control. If it took the pointer from it, it would hide itself and flicker.
    setInterceptsMouseClicks (false, false);

    // The waveform behind it repaints with every frame, and laying out text is slow.
    setBufferedToImage (true);
}

void CustomTooltipComponent::paint (juce::Graphics& g)
{
    // Shadow and body have the same size. In bounds of 100 by 40 both are 96 by 36, the shadow at
    // (4, 4) and the body at (2, 2), so 2 pixels of shadow show at the right and bottom.
    const auto shadow = getLocalBounds().toFloat().withTrimmedLeft (shadowOffset).withTrimmedTop (shadowOffset);

    g.setColour (juce::Colour (shadowColour));
    g.fillRoundedRectangle (shadow, cornerSize);
    g.setColour (juce::Colour (bodyColour));
    g.fillRoundedRectangle (shadow.withPosition (bodyOffset, bodyOffset), cornerSize);

    const auto& settings = GlobalSettings::getInstance();
    juce::Logger::writeToLog ("HintSystem: Global settings - Language: " + juce::String (settings.globalLanguageIndex)
                              + ", Advanced: " + (settings.globalAdvancedOnly ? "true" : "false"));
    paintText (g, settings.globalLanguageIndex);
}

void CustomTooltipComponent::paintText (juce::Graphics& g, LanguageIndex language) const
{
    const auto font = tooltipFont (language);
    const auto lines = splitTooltipLines (cleanTooltipText (text), language, font, paintWrapWidth);
    const auto area = getLocalBounds().reduced (tooltipTextInset);
    const auto lineHeight = font.getHeight() * tooltipLineSpacing;
    // Half of the spare height goes above the text: 3 lines of 16 in an area of 60 start 6 below
    // the inset.
    auto y = (float) tooltipTextInset + ((float) area.getHeight() - (float) lines.size() * lineHeight) * 0.5f;

    g.setColour (juce::Colour (textColour));
    g.setFont (font);

    for (const auto& line : lines)
    {
        const auto isBroken = isCjkLanguage (language) && ! isUnicode (line);
        // Only the drawn position is truncated; y keeps its fraction, so rounding does not add up
        // over the lines. Text wider than the area ends in an ellipsis.
        g.drawText (isBroken ? juce::String (encodingError) : line, area.withY ((int) y).withHeight ((int) lineHeight),
                    juce::Justification::left, true);
        y += lineHeight;
    }
}

} // namespace fendracor
