#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr PerLanguage<const Translation*> translations { { &englishTexts, &koreanTexts, &japaneseTexts, &chineseTexts,
                                                           &spanishTexts, &frenchTexts } };

template <typename Table, typename Slot>
Table tableOf (std::span<const SlotText<Slot>> texts)
{
    Table table;

    for (const auto& [slot, text] : texts)
        table[slot] = juce::String (text);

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

} // namespace fendracor
