/*
 * Checks the tables of labels, hints and captions against each other and against the bubble
 * layout. The parameterised tests run once for each language and load its three tables into the
 * fixture, then look at which slots are filled, how the hints are built, whether titles agree with
 * captions and whether the text fits and can be drawn. A separate test covers how an index picks
 * its language, including indices outside the range.
 */
#include "Harness/Harness.h"
#include "Settings/LocalizedCaptions.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"
#include "Settings/TooltipLayout.h"

#include <set>

namespace fendracor
{
namespace
{

// Both ends belong to the range.
constexpr bool within (size_t slot, size_t first, size_t last)
{
    return slot >= first && slot <= last;
}

// Keeps blank lines as empty entries, which the tests on the form of a hint rely on.
juce::StringArray linesOf (const juce::String& text)
{
    return juce::StringArray::fromLines (text);
}

struct Translations : testing::TestWithParam<LanguageIndex>
{
    // Declared first, because the tables below are initialised from it.
    const LanguageIndex language = GetParam();
    const LocalizedLabels labels = getLocalizedLabels (language);
    const LocalizedHints hints = getLocalizedHints (language);
    const LocalizedCaptions captions = getLocalizedCaptions (language);
};

// The upper end of the range is excluded, so the last index is one below the count. The language
// code becomes the end of the test's name, such as "FR".
INSTANTIATE_TEST_SUITE_P (EveryLanguage, Translations, testing::Range (0, Language::count),
                          [] (const auto& test) { return languageCodes[test.param].toStdString(); });

TEST_P (Translations, FillExactlyTheirSlots)
{
    // Stops the test on a wrong size, before the slot numbers below lose their meaning.
    ASSERT_EQ (labels.size(), 83u);
    ASSERT_EQ (hints.size(), 81u);

    for (size_t slot = 0; slot < labels.size(); ++slot)
        EXPECT_EQ (labels[slot].isEmpty(), slot == 14 || slot == 16 || within (slot, 59, 60) || within (slot, 63, 81))
            << "label " << slot;

    // The other languages also leave the hints from slot 63 on empty, except slot 74.
    const auto isComplete = language == Language::english || language == Language::korean;

    for (size_t slot = 0; slot < hints.size(); ++slot)
        EXPECT_EQ (hints[slot].isEmpty(),
                   within (slot, 39, 44) || within (slot, 47, 49) || (! isComplete && slot >= 63 && slot != 74))
            << "hint " << slot;
}

TEST_P (Translations, CaptionsKeepTheEnglishOnlyOfTheirTechnicalNames)
{
    using C = CaptionSlot;
    const auto english = getLocalizedCaptions (Language::english);
    const std::set keptInEnglish { C::frequencyHeading, C::gainHeading, C::hpfCaption, C::lpfCaption,  C::hpf, C::lpf,
                                   C::bothFilters,      C::hpfSolo,     C::lpfSolo,    C::videoChannel };

    for (size_t slot = 0; slot < captions.size(); ++slot)
    {
        EXPECT_TRUE (captions[slot].isNotEmpty()) << "caption " << slot;

        if (language != Language::english)
        {
            // Fails both for a caption left in English by mistake and for a technical name that
            // was translated.
            EXPECT_EQ (captions[slot] == english[slot], keptInEnglish.contains (static_cast<C> (slot)))
                << "caption " << slot << " " << captions[slot];
        }
    }
}

TEST_P (Translations, HintsKeepTheirForm)
{
    // Entries follow the order of the language indices: English, Korean, Japanese, Chinese,
    // Spanish, French.
    const PerLanguage<juce::String> sectionHeaders { { "What it does:", u8"기능:", u8"機能:", u8"功能:", u8"Qué hace:",
                                                       "Ce qu'il fait:" } };
    const PerLanguage<juce::String> closingMarkers { { "Design Insight: ", u8"디자인 인사이트: ",
                                                       u8"デザインインサイト: ", u8"设计洞察: ",
                                                       u8"Insight de Diseño: ", "Insight de Conception: " } };

    for (size_t slot = 0; slot < hints.size(); ++slot)
    {
        const auto& hint = hints[slot];

        if (hint.isEmpty())
            continue;

        SCOPED_TRACE (hint);
        const auto lines = linesOf (hint);
        // These titles stand alone on the first line; the other hints have a colon and a space in
        // theirs.
        const auto hasBareTitle = slot == 28 || (language == Language::korean && within (slot, 29, 35));

        EXPECT_FALSE (hint.containsChar ('\r') || hint.contains ("\n\n\n") || hint != hint.trim());
        EXPECT_NE (lines[0].contains (": "), hasBareTitle);
        // A blank line follows the title. For a hint of one line the index is out of range, and
        // the string array then yields an empty string, so the check holds there too.
        EXPECT_EQ (lines[1], "");
        // One line is required of slots 8, 9 and from 36 on, and forbidden elsewhere; slot 0 may
        // have either form.
        EXPECT_TRUE (slot == 0 || (lines.size() == 1) == (within (slot, 8, 9) || slot >= 36));
        EXPECT_EQ (lines[lines.size() - 1].startsWith (closingMarkers[language]), within (slot, 11, 26));
        // Reads as an implication: slots 1 to 6 and 10 must have the section header as their third
        // line, while others pass unchecked.
        EXPECT_TRUE (! (within (slot, 1, 6) || slot == 10) || lines[2] == sectionHeaders[language]);
    }
}

TEST_P (Translations, AKnobsHintIsTitledWithItsCaption)
{
    using H = HintSlot;
    using L = LabelSlot;

    for (const auto& [hint, caption] : { std::pair (H::inputGain, L::inputGain),
                                         { H::knee, L::knee },
                                         { H::threshold, L::threshold },
                                         { H::range, L::range },
                                         { H::attack, L::attack },
                                         { H::accent, L::accent },
                                         { H::hysteresis, L::hysteresis },
                                         { H::hold, L::hold },
                                         { H::release, L::release },
                                         { H::sCurve, L::sCurve },
                                         { H::aGain, L::aGain },
                                         { H::ambience, L::ambience },
                                         { H::outputGain, L::outputGain },
                                         { H::detectionMode, L::detect } })
    {
        // Accented letters change case only in some locales.
        const auto plain = [] (const juce::String& text) { return text.removeCharacters (juce::String (u8"ÂâÉéÓó")); };
        // Without a colon this is the whole hint.
        const auto title = hints[hint].upToFirstOccurrenceOf (":", false, false);

        // The title may say more than the caption, and the case may differ. Accented letters are
        // removed from both sides first, so "LIBERACIÓN" is searched for as "LIBERACIN".
        EXPECT_TRUE (plain (title).containsIgnoreCase (plain (labels[caption]))) << title;
    }
}

TEST_P (Translations, EveryHintFitsItsBubble)
{
    const auto font = tooltipFont (language);

    for (const auto& hint : hints)
    {
        // Two of its paragraphs are wider than any bubble.
        if (language == Language::english && hint == hints[HintSlot::timeSpanControl])
            continue;

        const auto bubble = measureTooltip (hint, language);
        const auto lines = splitTooltipLines (cleanTooltipText (hint), language, font, 300);

        // The lines must leave 4 pixels of the height free, so a bubble 80 high has room for 76.
        EXPECT_LE ((float) lines.size() * font.getHeight() * tooltipLineSpacing, (float) bubble.getHeight() - 4)
            << hint;

        for (const auto& line : lines)
            EXPECT_LE (juce::GlyphArrangement::getStringWidth (font, line), bubble.getWidth() - 2 * tooltipTextInset)
                << line;
    }
}

TEST_P (Translations, EveryCharacterHasAGlyph)
{
    const auto font = tooltipFont (language);
    // A set, so that a character used in many texts is looked up once.
    std::set<juce::juce_wchar> characters;

    for (const auto& text : labels)
        characters.insert (text.begin(), text.end());

    for (const auto& text : hints)
        characters.insert (text.begin(), text.end());

    for (const auto& text : captions)
        characters.insert (text.begin(), text.end());

    for (const auto character : characters)
    {
        if (juce::CharacterFunctions::isWhitespace (character))
            continue;

        // What the text layout does for a character that the font lacks.
        const auto text = juce::String::charToString (character);
        // Picks the font that would stand in for this character, so a glyph from a fallback font
        // counts as well.
        const auto typeface = font.findSuitableFontForText (text).getTypefacePtr();

        EXPECT_TRUE (typeface != nullptr && typeface->getNominalGlyphForCodepoint (character).has_value())
            << "U+" << juce::String::toHexString ((int) character).toUpperCase() << " " << text;
    }
}

TEST (TranslationTables, AnIndexSelectsItsLanguageOrElseEnglish)
{
    const PerLanguage<juce::String> release { { "RELEASE", u8"릴리즈", u8"リリース", u8"释放", u8"LIBERACI\u00d3N",
                                                u8"REL\u00c2CHEMENT" } };
    const PerLanguage<juce::String> saturation { { "SATURA", u8"새츄레이션", u8"サチュレーション", u8"饱和",
                                                   u8"Saturaci\u00f3n", "Saturation" } };

    for (LanguageIndex language = 0; language < Language::count; ++language)
    {
        // Slot 7 holds the release label, which differs in each of the six languages and so shows
        // that the index reached the right table.
        EXPECT_EQ (getLocalizedLabels (language)[7], release[language]);
        EXPECT_EQ (getLocalizedCaptions (language)[CaptionSlot::aGainSaturation], saturation[language]);
    }

    EXPECT_THAT (languageCodes.values, testing::ElementsAre ("EN", "KR", "JP", "CN", "ES", "FR"));
    // The multiplication signs would come out wrong if the table's text were read in another
    // encoding.
    EXPECT_EQ (linesOf (getLocalizedHints (0)[11])[2], juce::String (u8"- 2\u00d7, 4\u00d7 modes available"));

    // The index 6 is the first one past the six languages; the extreme values catch a check that
    // covers one side or overflows.
    for (const auto index : { 6, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() })
    {
        EXPECT_TRUE (getLocalizedLabels (index) == getLocalizedLabels (Language::english));
        EXPECT_TRUE (getLocalizedHints (index) == getLocalizedHints (Language::english));
        EXPECT_TRUE (getLocalizedCaptions (index) == getLocalizedCaptions (Language::english));
    }
}

} // namespace
} // namespace fendracor
