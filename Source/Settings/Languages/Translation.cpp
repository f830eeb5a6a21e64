/*
 * Builds a fresh table of texts at each call by copying one language's constant entries into their
 * slots. Labels and hints start from an empty table, captions from the English one.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr PerLanguage<const Translation*> translations { { &englishTexts, &koreanTexts, &japaneseTexts, &chineseTexts,
                                                           &spanishTexts, &frenchTexts } };

template <typename Table, typename Slot>
void fill (Table& table, std::span<const SlotText<Slot>> texts)
{
    for (const auto& [slot, text] : texts)
        table[slot] = juce::String (text);
}

template <typename Table, typename Slot>
Table tableOf (std::span<const SlotText<Slot>> texts)
{
    Table table;
    fill (table, texts);
    return table;
}

} // namespace

LocalizedLabels getLocalizedLabels (LanguageIndex language)
{
    return tableOf<LocalizedLabels> (translations[language]->labels);
}

LocalizedHints getLocalizedHints (LanguageIndex language)
{
    return tableOf<LocalizedHints> (translations[language]->hints);
}

LocalizedCaptions getLocalizedCaptions (LanguageIndex language)
{
    // English goes in first, so a slot that the language's own list leaves out keeps its English
    // caption. In the other order, English would overwrite the translations.
    auto captions = tableOf<LocalizedCaptions> (englishTexts.captions);
    fill (captions, translations[language]->captions);
    return captions;
}

} // namespace fendracor
