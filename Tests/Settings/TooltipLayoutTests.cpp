/*
 * Checks the steps from a hint's raw text to a placed bubble: cleaning the text, splitting it into
 * lines, measuring the bubble and finding room for it beside a control. Widths are taken from the
 * tooltip font at run time where the result depends on glyphs, and are fixed numbers for the
 * placement, which is plain geometry.
 */
#include "Harness/Harness.h"
#include "Settings/TooltipLayout.h"

namespace fendracor
{
namespace
{

using Bounds = juce::Rectangle<int>;

int widthOf (const juce::String& text)
{
    // Rounded up, so that the text surely fits into the whole number of pixels returned.
    return (int) std::ceil (juce::GlyphArrangement::getStringWidth (tooltipFont (Language::english), text));
}

/** The lines of a text, with a bar between them. */
juce::String split (const juce::String& text, LanguageIndex language, int width)
{
    return splitTooltipLines (text, language, tooltipFont (Language::english), width).joinIntoString ("|");
}

TEST (TooltipLayout, CleaningDropsEllipsesEmptyLinesAndOuterSpace)
{
    // A line of nothing but an ellipsis disappears with its line break, while a single full stop
    // stays.
    EXPECT_EQ (cleanTooltipText (" Load...\n\n\n\n\nthen play.\n...\nDone \n"), "Load\nthen play.\nDone");
}

TEST (TooltipLayout, WrapsByWordOrByCharacterUnlessTheTextHasItsOwnLines)
{
    const auto twoWords = widthOf ("gate gate");

    EXPECT_EQ (split ("gate gate gate", Language::english, twoWords), "gate gate|gate");
    // One pixel less than two words need puts each word on its own line.
    EXPECT_EQ (split ("gate gate gate", Language::french, twoWords - 1), "gate|gate|gate");
    // A word wider than the limit keeps a line to itself and is not broken at its hyphen. The
    // index 7 belongs to no language and still wraps by word.
    EXPECT_EQ (split ("a hysteresis-threshold b", 7, twoWords), "a|hysteresis-threshold|b");
    // Text with its own line breaks is not wrapped, even at a width of 1; blank lines and
    // indentation are dropped.
    EXPECT_EQ (split ("gate gate gate \n \n  * hold", Language::korean, 1), "gate gate gate|* hold");
    EXPECT_EQ (split ("", Language::english, 300), "");

    for (const auto language : { Language::korean, Language::japanese, Language::chinese })
        EXPECT_EQ (split (u8"音音音音音", language, widthOf (u8"音音")), juce::String (u8"音音|音音|音"));
}

TEST (TooltipLayout, ABubbleGrowsWithItsTextWithinLimits)
{
    const auto sizeOf = [] (const juce::String& text) { return measureTooltip (text, Language::english).toString(); };
    const auto word = juce::String::repeatedString ("m", 30);
    const auto words = [&] (int count) { return juce::String::repeatedString (word + " ", count); };
    // Two words need more than 350 and one needs no more than that, which the expected sizes below
    // rely on.
    ASSERT_THAT (widthOf (word), testing::AllOf (testing::Gt (175), testing::Le (350))) << "one word to a line";

    EXPECT_EQ (sizeOf (""), Bounds (60, 80).toString());
    // The text's width plus 60, at the minimum height of 80; the empty text above gives 0 + 60.
    EXPECT_EQ (sizeOf (words (3)), Bounds (widthOf (word) + 60, 80).toString());
    EXPECT_EQ (sizeOf (words (6)), Bounds (widthOf (word) + 60, 98).toString());
    // The title brings line breaks, so the six words stay on one line of over 1050 and the width
    // stops at its limit of 600.
    EXPECT_EQ (sizeOf ("Title\n\n" + words (6)), Bounds (600, 80).toString());
}

TEST (TooltipLayout, ABubbleGoesWhereThereIsRoom)
{
    const Bounds full (1000, 600), mini (1000, 180), size (200, 80);

    // The gap to the control is 8 and the margin to the editor's edge 15. In the first case x is
    // 100 + 61 + 8 = 169. With the control at y = 45 the bubble starts at 55 - 40 = 15 and just
    // fits; at 44 it would start at 14, so it goes below, at 44 + 20 + 8 = 72. The last bubble
    // shrinks to 20 less than the editor in both directions.
    const struct
    {
        const char* what;
        Bounds editor, control, expected;
    } cases[] {
        { "more room on the right", full, { 100, 300, 61, 41 }, { 169, 280, 200, 80 } },
        { "equal room: left", full, { 470, 300, 60, 40 }, { 262, 280, 200, 80 } },
        { "kept off the left edge", full, { 100, 300, 850, 40 }, { 15, 280, 200, 80 } },
        { "kept off the right edge", full, { 0, 300, 900, 40 }, { 785, 280, 200, 80 } },
        { "just clear of the top", full, { 100, 45, 60, 20 }, { 168, 15, 200, 80 } },
        { "at the top: below", full, { 100, 44, 60, 20 }, { 168, 72, 200, 80 } },
        { "at the bottom: above", full, { 100, 536, 60, 20 }, { 168, 448, 200, 80 } },
        { "mini, at the top: below, centred", mini, { 400, 49, 60, 20 }, { 330, 77, 200, 80 } },
        { "mini, at the left: right", mini, { 49, 50, 901, 20 }, { 785, 20, 200, 80 } },
        { "mini, right across: below", mini, { 10, 50, 941, 20 }, { 380, 78, 200, 80 } },
        { "mini, left half", mini, { 50, 80, 60, 20 }, { 118, 50, 200, 80 } },
        { "mini, right half", mini, { 800, 80, 60, 20 }, { 592, 50, 200, 80 } },
        { "larger than the editor", { 150, 90 }, { 10, 0, 20, 5 }, { 5, 13, 130, 70 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (placeTooltip (size, c.control, c.editor).toString(), c.expected.toString()) << c.what;
}

} // namespace
} // namespace fendracor
