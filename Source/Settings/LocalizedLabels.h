#pragma once

#include "Settings/Language.h"
#include "Settings/TextTable.h"

// The captions of the window's controls, in six languages. Any thread.

namespace fendracor
{

/** The numbers are fixed. Those without a name are empty in every language. */
enum class LabelSlot
{
    knee = 0,
    threshold = 1,
    range = 2,
    attack = 3,
    accent = 4,
    hysteresis = 5,
    hold = 6,
    release = 7,
    sCurve = 8,
    aGain = 9,
    ambience = 10,
    inputGain = 11,
    outputGain = 12,
    detect = 13,
    inputMeter = 14,
    outputMeter = 15,
    gainReductionMeter = 16,
    detectionName = 17,
    mini = 18,
    reverseMode = 19,
    credit = 20,
    ownershipNotice = 21,
    hint = 22,
    freeze = 23,
    basic = 24,
    analyzer = 25,
    sidechain = 26,
    utility = 27,
    reverse = 28,
    bypass = 29,
    advanced = 30,
    oversamplingTitle = 31,
    ambienceTitle = 32,
    focus = 33,
    ambienceOff = 34,
    ambienceSmall = 35,
    ambienceMedium = 36,
    oversampleOff = 37,
    oversample2x = 38,
    oversample4x = 39,
    peakHoldTitle = 40,
    signalTimeTitle = 41,
    detectorTitle = 42,
    releaseName = 43,
    ambienceName = 44,
    linear = 45,
    saturation = 46,
    overdrive = 47,
    load = 48,
    save = 49,
    update = 50,
    deletePreset = 51,
    undo = 52,
    defaultPreset = 53,
    slotA = 54,
    slotB = 55,
    selectPreset = 56,
    native = 57,
    manual = 58,
    videoChannel = 61,
    forum = 62,
    advancedOnly = 82
};

using LocalizedLabels = TextTable<LabelSlot, 83>;

/** An index that names no language gives English. */
LocalizedLabels getLocalizedLabels (LanguageIndex language);

} // namespace fendracor
