#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

// The words that the preset stores share in their trees and files, and the record of the preset list.
// Any thread but the audio thread.

namespace fendracor
{

namespace PresetTag
{
inline constexpr auto list = "PRESETS", preset = "PRESET";
}

namespace PresetKey
{
inline constexpr auto name = "name", category = "category";
}

namespace PresetCategory
{
inline constexpr auto user = "User", factory = "Factory";
}

inline constexpr auto defaultPresetName = "Default";

struct PresetEntry
{
    /** Any category but "User" makes a factory preset. */
    bool isUserPreset() const
    {
        return preset.getProperty (PresetKey::category, PresetCategory::user).toString() == PresetCategory::user;
    }

    juce::String name;
    juce::ValueTree preset;
};

using PresetEntries = std::vector<PresetEntry>;

} // namespace fendracor
