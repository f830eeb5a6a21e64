#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"KNEE" },
    { LabelSlot::threshold, u8"THRESH" },
    { LabelSlot::range, u8"RANGE" },
    { LabelSlot::attack, u8"ATTACK" },
    { LabelSlot::accent, u8"ACCENT" },
    { LabelSlot::hysteresis, u8"HYST" },
    { LabelSlot::hold, u8"HOLD" },
    { LabelSlot::release, u8"RELEASE" },
    { LabelSlot::sCurve, u8"S-CURVE" },
    { LabelSlot::aGain, u8"A-GAIN" },
    { LabelSlot::ambience, u8"AMBIENCE" },
    { LabelSlot::inputGain, u8"INPUT" },
    { LabelSlot::outputGain, u8"OUTPUT" },
    { LabelSlot::detect, u8"DETECT" },
    { LabelSlot::outputMeter, u8"OUTPUT" },
    { LabelSlot::detectionName, u8"HOLD" },
    { LabelSlot::mini, u8"MINI" },
    { LabelSlot::reverseMode, u8"Reverse Mode" },
    { LabelSlot::credit, u8"Credit" },
    { LabelSlot::hint, u8"HINT" },
    { LabelSlot::freeze, u8"FREEZE" },
    { LabelSlot::basic, u8"BASIC" },
    { LabelSlot::analyzer, u8"ANALYZER" },
    { LabelSlot::sidechain, u8"SIDECHAIN" },
    { LabelSlot::utility, u8"UTILITY" },
    { LabelSlot::reverse, u8"REVERSE" },
    { LabelSlot::bypass, u8"BYPASS" },
    { LabelSlot::advanced, u8"ADVANCED" },
    { LabelSlot::oversamplingTitle, u8"OVERSAMPLING" },
    { LabelSlot::ambienceTitle, u8"AMBIENCE" },
    { LabelSlot::focus, u8"FOCUS" },
    { LabelSlot::ambienceOff, u8"AMBIENCE OFF" },
    { LabelSlot::ambienceSmall, u8"AMBIENCE S" },
    { LabelSlot::ambienceMedium, u8"AMBIENCE M" },
    { LabelSlot::oversampleOff, u8"OVERSAMPLE 0X" },
    { LabelSlot::oversample2x, u8"OVERSAMPLE 2X" },
    { LabelSlot::oversample4x, u8"OVERSAMPLE 4X" },
    { LabelSlot::peakHoldTitle, u8"Peak Level on Hold(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"Duration over Threshold" },
    { LabelSlot::detectorTitle, u8"Detection and Process Unit" },
    { LabelSlot::releaseName, u8"Release" },
    { LabelSlot::ambienceName, u8"Ambience" },
    { LabelSlot::linear, u8"Linear" },
    { LabelSlot::saturation, u8"Saturation" },
    { LabelSlot::overdrive, u8"Overdrive" },
    { LabelSlot::load, u8"Load" },
    { LabelSlot::save, u8"Save" },
    { LabelSlot::update, u8"Update" },
    { LabelSlot::deletePreset, u8"Delete" },
    { LabelSlot::undo, u8"UNDO" },
    { LabelSlot::defaultPreset, u8"DEFAULT" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"Select Preset..." },
    { LabelSlot::native, u8"Native" },
    { LabelSlot::manual, u8"Manual" },
    { LabelSlot::videoChannel, u8"YouTube" },
    { LabelSlot::forum, u8"Forum" },
    { LabelSlot::advancedOnly, u8"Advanced Only" },
};

constexpr SlotText<HintSlot> hints[] {
    { HintSlot::language, u8"LANGUAGE" },
};

} // namespace

constinit const Translation englishTexts { labels, hints };

} // namespace fendracor
