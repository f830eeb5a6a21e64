#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The preset controller's panel: a fixed list of names, and five buttons whose actions its owner supplies.
    A button without an action only writes to the log. Message thread.
*/
class NewPresetUI : public juce::Component
{
public:
    NewPresetUI();

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Also clears the selection. */
    void refreshPresetList();

    std::function<void (const juce::String&)> onPresetSelected, onSave, onDelete;
    std::function<void()> onUndo, onNew, onRefresh;

    /** Empty until a name has been chosen. */
    juce::String selectedPreset;

private:
    void handleSelection();
    void handleButton (const juce::Button& button);
    void actOnSelection (const std::function<void (const juce::String&)>& action, const juce::String& feature);
    void updateButtonStates();

    juce::ComboBox presetComboBox;
    juce::TextButton undoButton { "Undo" }, saveButton { "Save" }, deleteButton { "Delete" }, newButton { "New" },
        refreshButton { "Refresh" };

    /** As the last refill listed them. */
    juce::StringArray presetNames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewPresetUI)
};

} // namespace fendracor
