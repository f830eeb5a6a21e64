#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

// A preset as the controller keeps it, and its form in a file. Unlike the library's presets it holds its values
// in a child: one entry, with an ID and a plain value, for each parameter. Any thread but the audio thread.

namespace fendracor
{

inline constexpr auto valueListType = "parameters";

struct PresetValue
{
    juce::String id;
    double value;
};

/** The entries among a tree's children. A missing ID is empty, and a missing value is 0. */
std::vector<PresetValue> readValueList (const juce::ValueTree& list);

/** Stamped with the present time. */
juce::ValueTree makeControllerPreset (const juce::String& name, const juce::String& category,
                                      const std::vector<PresetValue>& values);

/** Children other than the value list are left out. */
std::unique_ptr<juce::XmlElement> presetToXml (const juce::ValueTree& preset);

/** Takes any tags, and gives what is missing an empty text or 0. */
juce::ValueTree presetFromXml (const juce::XmlElement& element);

} // namespace fendracor
