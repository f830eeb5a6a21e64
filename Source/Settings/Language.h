#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The six languages of the window. Any thread.

namespace fendracor
{

/** The place of a language in the settings file and in the language menu. */
using LanguageIndex = int;

namespace Language
{
inline constexpr LanguageIndex english = 0, korean = 1, japanese = 2, chinese = 3, spanish = 4, french = 5;
inline constexpr int count = 6;
} // namespace Language

constexpr bool isValidLanguage (LanguageIndex index)
{
    return index >= 0 && index < Language::count;
}

constexpr LanguageIndex validLanguageOrEnglish (LanguageIndex index)
{
    return isValidLanguage (index) ? index : Language::english;
}

constexpr bool isCjkLanguage (LanguageIndex index)
{
    return index == Language::korean || index == Language::japanese || index == Language::chinese;
}

/** One value for each language. An index that names no language reads as English. */
template <typename Value>
struct PerLanguage
{
    constexpr const Value& operator[] (LanguageIndex index) const
    {
        return values[(size_t) validLanguageOrEnglish (index)];
    }

    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    std::array<Value, Language::count> values;
};

inline const PerLanguage<juce::String> languageCodes { { "EN", "KR", "JP", "CN", "ES", "FR" } };

} // namespace fendracor
