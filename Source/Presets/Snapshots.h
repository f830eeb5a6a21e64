#pragma once

#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

#include <array>
#include <span>

// Between the parameters and a tree whose properties are parameter IDs with plain values: a snapshot, a preset
// or a slot. Any thread but the audio thread.

namespace fendracor
{

inline constexpr auto snapshotType = "CORE_PARAMETERS";

/** A parameter that a load writes, and its value when the tree lacks it. */
struct KeyDefault
{
    const char* key;
    float value;
};

/** The thirteen core numbers. Their readers disagree about three of the defaults. */
constexpr std::array<KeyDefault, 13> coreDefaults (float threshold, float range, float release)
{
    return { { { ParamID::threshold, threshold },
               { ParamID::range, range },
               { ParamID::attack, 1.0f },
               { ParamID::hold, 50.0f },
               { ParamID::release, release },
               { ParamID::curve, 0.0f },
               { ParamID::knee, 0.0f },
               { ParamID::hysteresis, 0.0f },
               { ParamID::accent, 0.0f },
               { ParamID::actGain, 0.0f },
               { ParamID::detect, 0.0f },
               { ParamID::inputGain, 0.0f },
               { ParamID::outputGain, 0.0f } } };
}

inline constexpr auto userPresetDefaults = coreDefaults (-20.0f, 0.0f, 50.0f);
inline constexpr auto factoryPresetDefaults = coreDefaults (-12.0f, -75.0f, 100.0f);

/** The values in force of the fourteen core keys: the core numbers as doubles, and reverse as a boolean. */
juce::ValueTree captureSnapshot (const juce::AudioProcessorValueTreeState& state);

/** A tree of exactly the fourteen core keys. Values keep their types, and missing ones get userPresetDefaults. */
juce::ValueTree copyCoreKeys (const juce::Identifier& type, const juce::ValueTree& source);

/** Either of the setters in Support/ParameterAccess.h. */
using ParameterWriter = void (*) (juce::AudioProcessorValueTreeState&, const juce::String&, float);

/** Writes each key of the table, in its order: the tree's number, or the default if that is missing or not finite. */
void applyNumbers (juce::AudioProcessorValueTreeState& state, const juce::ValueTree& tree,
                   std::span<const KeyDefault> keys, ParameterWriter write = setParameterIfChanged);

/** Whether the tree's reverse value is true, an integer other than 0, or the text "1" or "true" in any case. */
bool isReversed (const juce::ValueTree& tree);

/** applyNumbers, and then the reverse switch. */
void applyCoreKeys (juce::AudioProcessorValueTreeState& state, const juce::ValueTree& tree,
                    std::span<const KeyDefault> numbers, ParameterWriter write = setParameterIfChanged);

} // namespace fendracor
