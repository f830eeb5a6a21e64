/*
 * Turns a hint's text into lines, a bubble size and a position. Measuring cleans the text, splits
 * it and pads the widest line; placing takes such a size, shrinks it to the editor, picks a side
 * of the control and then corrects the position at the edges. The functions share no state but the
 * typeface name, which is looked up once.
 */
#include "Settings/TooltipLayout.h"

#include "Support/Guard.h"

namespace fendracor
{
namespace
{

using Bounds = juce::Rectangle<int>;

constexpr float latinFontHeight = 11.0f, cjkFontHeight = 12.0f;
constexpr int sizingWrapWidth = 350;
constexpr int widthPadding = 60, maxWidth = 600, minHeight = 80;

constexpr int roomLeftInEditor = 20;
constexpr int gapToControl = 8, edgeMargin = 15;
constexpr int maxMiniHeight = 200, nearEdge = 50;

/** The first of the preferred typefaces that is installed, else the default. Asking the system is slow. */
const juce::String& cjkTypefaceName()
{
    // The search runs at the first call only. If it throws, the static stays unset and the next
    // call searches again.
    static const auto name = []() -> juce::String
    {
        const auto installed = juce::Font::findAllTypefaceNames();

        for (const auto* preferred : { "Hiragino Sans", "Arial Unicode MS", "PingFang SC" })
            if (installed.contains (preferred))
                return preferred;

        return juce::Font::getDefaultSansSerifFontName();
    }();

    return name;
}

int widthOf (const juce::String& text, const juce::Font& font)
{
    return (int) std::ceil (juce::GlyphArrangement::getStringWidth (font, text));
}

juce::StringArray charactersOf (const juce::String& text)
{
    juce::StringArray characters;

    for (const auto character : text)
        characters.add (juce::String::charToString (character));

    return characters;
}

/** Fills lines with pieces. A piece that is too wide by itself stands alone. */
juce::StringArray wrap (const juce::StringArray& pieces, juce::StringRef joint, const juce::Font& font, int width)
{
    juce::StringArray lines;
    juce::String line;

    // With words 40 wide, a joint of 4 and a width of 100, two words make 84 and fit. A third
    // would make 128, so the line of two is stored and the third word starts the next.
    for (const auto& piece : pieces)
    {
        if (line.isEmpty())
            line = piece;
        else if (const auto longer = line + joint + piece; widthOf (longer, font) <= width)
            line = longer;
        else
            lines.add (std::exchange (line, piece));
    }

    // The loop stores a line only when the next piece overflows it, so the last one is still
    // waiting here.
    if (line.isNotEmpty())
        lines.add (line);

    return lines;
}

enum class Side
{
    left,
    right,
    below
};

Side chooseSide (Bounds control, Bounds editor)
{
    const auto roomOnRight = editor.getWidth() - control.getRight();

    if (editor.getHeight() <= maxMiniHeight)
    {
        if (control.getY() < nearEdge)
            return Side::below;

        if (control.getX() < nearEdge)
            return roomOnRight >= nearEdge ? Side::right : Side::below;
    }

    // The wider side wins, and a tie goes left. In an editor 800 wide, a control from 100 to 160
    // has 100 on its left and 640 on its right, so the bubble goes right.
    return control.getX() < roomOnRight ? Side::right : Side::left;
}

} // namespace

juce::Font tooltipFont (LanguageIndex language)
{
    if (! isCjkLanguage (language))
        return juce::FontOptions (latinFontHeight);

    const juce::FontOptions plain (cjkFontHeight);
    return guardedOr (plain, silently(), [&] { return plain.withName (cjkTypefaceName()); });
}

juce::String cleanTooltipText (const juce::String& text)
{
    auto cleaned = text.replace ("...", "");

    // One pass is not enough: four breaks become two, and only the second pass makes them one.
    // Ellipses go first, since a line of nothing else leaves two breaks together.
    while (cleaned.contains ("\n\n"))
        cleaned = cleaned.replace ("\n\n", "\n");

    return cleaned.trim();
}

juce::StringArray splitTooltipLines (const juce::String& text, LanguageIndex language, const juce::Font& font,
                                     int wrapWidth)
{
    if (text.containsChar ('\n'))
    {
        auto lines = juce::StringArray::fromTokens (text, "\n", "");
        lines.trim();
        lines.removeEmptyStrings();
        return lines;
    }

    // Wrapping measures the line once for each piece, which is slow in a fallback font.
    if (text.isNotEmpty() && widthOf (text, font) <= wrapWidth)
        return juce::StringArray (text);

    // An empty text also gets here and gives no lines.
    return isCjkLanguage (language) ? wrap (charactersOf (text), "", font, wrapWidth)
                                    : wrap (juce::StringArray::fromTokens (text, " ", ""), " ", font, wrapWidth);
}

Bounds measureTooltip (const juce::String& text, LanguageIndex language)
{
    constexpr auto lineHeight = (int) (latinFontHeight * tooltipLineSpacing);

    const juce::Font font { juce::FontOptions (latinFontHeight) };
    const auto lines = splitTooltipLines (cleanTooltipText (text), language, font, sizingWrapWidth);
    int widest = 0;

    for (const auto& line : lines)
        widest = std::max (widest, widthOf (line, font));

    // A line is 13 high, 11 * 1.2 cut to a whole number. Four lines ask for 4 * 13 + 20 = 72 and
    // get the minimum of 80; five get 85.
    return { std::min (widest + widthPadding, maxWidth),
             std::max (lines.size() * lineHeight + 2 * tooltipTextInset, minHeight) };
}

Bounds placeTooltip (Bounds size, Bounds control, Bounds editor)
{
    const auto width = std::min (size.getWidth(), editor.getWidth() - roomLeftInEditor);
    const auto height = std::min (size.getHeight(), editor.getHeight() - roomLeftInEditor);
    const auto side = chooseSide (control, editor);
    const auto belowControl = control.getBottom() + gapToControl;

    const auto x = side == Side::right  ? control.getRight() + gapToControl
                   : side == Side::left ? control.getX() - gapToControl - width
                                        : control.getCentreX() - width / 2;
    auto y = side == Side::below ? belowControl : control.getCentreY() - height / 2;

    // The second check sees the y that the first may have set. In an editor 400 high, a bubble of
    // 80 centred on a control from 10 to 30 starts at -20, so it moves below, to 38, and stays
    // there.
    if (editor.getHeight() > maxMiniHeight)
    {
        if (y < edgeMargin)
            y = belowControl;

        if (y + height > editor.getHeight() - edgeMargin)
            y = control.getY() - gapToControl - height;
    }

    // The right-hand limit is applied last and wins. In an editor 500 wide, a bubble of 480 has a
    // limit of 5, less than the left margin of 15, so std::clamp, which needs ordered limits,
    // would not do here.
    return { std::min (std::max (x, edgeMargin), editor.getWidth() - edgeMargin - width), y, width, height };
}

} // namespace fendracor
