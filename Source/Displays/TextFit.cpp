/*
 * Measures text with JUCE's glyph layout and either shrinks the font until one line fits or breaks
 * the text into lines. Shrinking counts on JUCE squeezing the text afterwards, whereas wrapping
 * compares unsqueezed widths, so the two accept different lengths for the same box.
 */
#include "Displays/TextFit.h"

namespace fendracor
{
namespace
{

constexpr float smallestHeight = 6.0f, heightStep = 0.25f;

// A little under what JUCE squeezes by, so that a text measured to fit is never cut for a rounding.
constexpr float squeezeMargin = 0.98f;

float widthOf (const juce::String& text, const juce::Font& font)
{
    return juce::GlyphArrangement::getStringWidth (font, text);
}

/** Breaks a word that is wider than a line between its characters. */
void addBrokenWord (juce::StringArray& lines, juce::String& line, const juce::String& word, const juce::Font& font,
                    float width)
{
    // The first character of a line is taken even if it is too wide alone, so no empty line is
    // added and the loop moves on.
    for (const auto character : word)
    {
        const auto longer = line + juce::String::charToString (character);

        if (line.isNotEmpty() && widthOf (longer, font) > width)
            lines.add (std::exchange (line, juce::String::charToString (character)));
        else
            line = longer;
    }
}

} // namespace

int wholeWidthOf (const juce::String& text, const juce::Font& font)
{
    return (int) std::ceil (widthOf (text, font));
}

juce::Font fontToFit (const juce::String& text, const juce::Font& font, float width)
{
    // With a squeeze of 0.7 and a width of 100, a text may measure about 140, as 140 * 0.7 = 98 =
    // 100 * 0.98.
    const auto squeeze = juce::Font::getDefaultMinimumHorizontalScaleFactor() * font.getHorizontalScale();
    const auto fits = [&] (const juce::Font& candidate)
    { return widthOf (text, candidate) * squeeze <= width * squeezeMargin; };

    if (text.isEmpty() || width <= 0.0f || fits (font))
        return font;

    auto fitted = font;

    // A height of 12 tries 11.75, 11.5 and so on down to 6. If none fits, the last one tried is
    // returned; a font below 6.25 enters no step and stays as it is.
    for (auto height = font.getHeight() - heightStep; height >= smallestHeight; height -= heightStep)
    {
        fitted = font.withHeight (height);

        if (fits (fitted))
            break;
    }

    return fitted;
}

juce::StringArray wrapToWidth (const juce::String& text, const juce::Font& font, float width)
{
    juce::StringArray lines;

    if (text.isEmpty())
        return lines;

    for (const auto& paragraph : juce::StringArray::fromLines (text))
    {
        juce::String line;

        for (const auto& word : juce::StringArray::fromTokens (paragraph, " ", ""))
        {
            const auto longer = line.isEmpty() ? word : line + " " + word;

            if (widthOf (longer, font) <= width)
                line = longer;
            else if (widthOf (word, font) <= width)
                lines.add (std::exchange (line, word));
            else
            {
                if (line.isNotEmpty())
                    lines.add (std::exchange (line, {}));

                // The word's last piece stays in the line, so the next word can follow it.
                addBrokenWord (lines, line, word, font, width);
            }
        }

        // An empty paragraph has no words and so adds its empty line here.
        lines.add (line);
    }

    return lines;
}

} // namespace fendracor
