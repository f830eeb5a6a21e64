#pragma once

#include "Settings/LocalizedCaptions.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"

#include <span>

// The constant texts behind getLocalizedLabels, getLocalizedHints and getLocalizedCaptions: one file for each
// language. Constants: any thread.
//
// The bubble wraps a hint only if it is a single line. In any other, keep each line under about 90 Latin or
// 40 CJK characters, or its end is cut off.

namespace fendracor
{

template <typename Slot>
struct SlotText
{
    Slot slot;
    const char8_t* text;
};

struct Translation
{
    std::span<const SlotText<LabelSlot>> labels;
    std::span<const SlotText<HintSlot>> hints;
    std::span<const SlotText<CaptionSlot>> captions;
};

extern const Translation englishTexts, koreanTexts, japaneseTexts, chineseTexts, spanishTexts, frenchTexts;

} // namespace fendracor
