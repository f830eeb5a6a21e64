#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the two small preset panels have in common. Message thread.

namespace fendracor
{

void paintPresetPanel (juce::Graphics& g, juce::Rectangle<int> bounds);

/** The list in one row at the top of the area, and the buttons side by side in the next. */
void layOutPresetPanel (juce::Rectangle<int> area, juce::ComboBox& list, std::initializer_list<juce::Button*> buttons);

/** Makes the list a selected placeholder, followed by those of the names that are not empty. */
void fillPresetList (juce::ComboBox& list, const juce::StringArray& names);

/** Empty while the placeholder is selected. */
juce::String getSelectedPresetName (const juce::ComboBox& list);

inline constexpr int presetPanelRowGap = 5;

} // namespace fendracor
