/*
 * Paints, lays out and fills what the preset panels share. Names get item ids above the
 * placeholder's, and getSelectedPresetName relies on this to tell a choice from none.
 */
#include "Presets/Panels/PanelParts.h"

namespace fendracor
{
namespace
{

constexpr juce::uint32 backgroundColour = 0xff2d2d2d, outlineColour = 0xff555555;
constexpr int rowHeight = 25, buttonGap = 2;
// Not 0, which a ComboBox reserves for "nothing selected".
constexpr int placeholderId = 1;

} // namespace

void paintPresetPanel (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    g.fillAll (juce::Colour (backgroundColour));
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (bounds);
}

void layOutPresetPanel (juce::Rectangle<int> area, juce::ComboBox& list, std::initializer_list<juce::Button*> buttons)
{
    list.setBounds (area.removeFromTop (rowHeight));
    area.removeFromTop (presetPanelRowGap);

    auto row = area.removeFromTop (rowHeight);
    // Needs at least one button. The gaps are not deducted here, so the last button pays for them:
    // in a row of 300, five buttons get 60 each, but the last has 52 left.
    const auto buttonWidth = row.getWidth() / (int) buttons.size();

    for (auto* button : buttons)
    {
        button->setBounds (row.removeFromLeft (buttonWidth));
        row.removeFromLeft (buttonGap);
    }
}

void fillPresetList (juce::ComboBox& list, const juce::StringArray& names)
{
    list.clear();
    list.addItem ("Select Preset...", placeholderId);
    list.setSelectedId (placeholderId);

    // Counted up before use, so the first name gets id 2. Skipped empty names use up no id.
    auto id = placeholderId;

    for (const auto& name : names)
        if (name.isNotEmpty())
            list.addItem (name, ++id);
}

juce::String getSelectedPresetName (const juce::ComboBox& list)
{
    return list.getSelectedId() > placeholderId ? list.getText() : juce::String();
}

} // namespace fendracor
