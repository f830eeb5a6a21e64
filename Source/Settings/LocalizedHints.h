#pragma once

#include "Settings/Language.h"
#include "Settings/TextTable.h"

// The help texts of the window's controls, in six languages. Any thread.

namespace fendracor
{

/** The numbers are fixed. Those without a name are empty in every language. */
enum class HintSlot
{
    inputGain = 0,
    threshold = 1,
    range = 2,
    attack = 3,
    hold = 4,
    release = 5,
    knee = 6,
    aGain = 7,
    saturation = 8,
    overdrive = 9,
    ambience = 10,
    oversampling = 11,
    faderTrace = 12,
    accent = 13,
    hysteresis = 14,
    sCurve = 15,
    outputGain = 16,
    detectionMode = 17,
    sidechainSource = 18,
    sidechainGain = 19,
    sidechainFilter = 20,
    bypass = 21,
    freeze = 22,
    focus = 23,
    reverse = 24,
    analyzer = 25,
    sidechain = 26,
    utility = 27,
    language = 28,
    presetManager = 29,
    hint = 30,
    info = 31,
    manual = 32,
    advancedOnly = 33,
    timeSpanControl = 34,
    fftDisplay = 35,
    faderOpacity = 36,
    density = 37,
    buffer = 38,
    videoChannel = 45,
    forum = 46,
    detectionPeak = 50,
    aGainKnob = 51,
    presetHint = 52,
    peakHoldLevel = 53,
    durationOverThreshold = 54,
    slotA = 55,
    slotB = 56,
    undo = 57,
    save = 58,
    deletePreset = 59,
    defaultPreset = 60,
    previousPreset = 61,
    nextPreset = 62,
    basicAdvanced = 63,
    miniFull = 64,
    copySlot = 65,
    presetMenu = 66,
    aGainMode = 67,
    messageDisplay = 68,
    makerName = 69,
    productLogo = 70,
    makerLogo = 71,
    timeSpan = 72,
    detectionName = 73,
    detectionValue = 74,
    detectionCaption = 75,
    holdCaption = 76,
    inputMeter = 77,
    outputMeter = 78,
    gainReductionMeter = 79,
    systemMessages = 80
};

using LocalizedHints = TextTable<HintSlot, 81>;

/** An index that names no language gives English. */
LocalizedHints getLocalizedHints (LanguageIndex language);

} // namespace fendracor
