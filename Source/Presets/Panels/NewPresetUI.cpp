/*
 * Shows a preset list above five buttons and passes clicks on to the callbacks that the owner has
 * set. handleSelection stores the chosen name in selectedPreset, which decides whether Save and
 * Delete are enabled and which name they hand over. The list holds just its placeholder until
 * refreshPresetList runs, which the refresh button does itself if the owner has set no onRefresh.
 */
#include "Presets/Panels/NewPresetUI.h"

#include "Presets/Panels/PanelParts.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

constexpr int margin = 5;

void showSuccess (const juce::String& message)
{
    juce::Logger::writeToLog ("SUCCESS: " + message);
}

void showError (const juce::String& message)
{
    juce::Logger::writeToLog ("ERROR: " + message);
}

template <typename Action, typename... Arguments>
void act (const Action& action, const juce::String& feature, const Arguments&... arguments)
{
    if (action != nullptr)
        action (arguments...);
    else
        showSuccess (feature + " functionality - to be implemented");
}

} // namespace

NewPresetUI::NewPresetUI()
{
    fillPresetList (presetComboBox, {});
    presetComboBox.onChange = [this] { handleSelection(); };
    addAndMakeVisible (presetComboBox);

    for (auto* button : { &undoButton, &saveButton, &deleteButton, &newButton, &refreshButton })
    {
        // The pointer is captured by value, since the loop variable is gone by the time of a
        // click. The buttons are members, so it stays valid.
        button->onClick = [this, button] { handleButton (*button); };
        addAndMakeVisible (button);
    }

    updateButtonStates();
}

void NewPresetUI::paint (juce::Graphics& g)
{
    paintPresetPanel (g, getLocalBounds());
}

void NewPresetUI::resized()
{
    // Needs a height of 65: two margins of 5, two rows of 25 and a gap of 5. In a lower panel the
    // button row shrinks first.
    layOutPresetPanel (getLocalBounds().reduced (margin), presetComboBox,
                       { &undoButton, &saveButton, &deleteButton, &newButton, &refreshButton });
}

void NewPresetUI::refreshPresetList()
{
    guarded ({ "Failed to refresh preset list: ", {} },
             [this]
             {
                 presetNames = { "Default", "Vocal Gate", "Drum Gate", "Bass Gate", "Guitar Gate" };
                 fillPresetList (presetComboBox, presetNames);
                 // The refill went back to the placeholder, so the stored name must go too, or
                 // Save and Delete would act on a name that is no longer selected.
                 selectedPreset.clear();
                 updateButtonStates();
                 juce::Logger::writeToLog ("Preset list refreshed");
             });
}

void NewPresetUI::handleSelection()
{
    const auto name = getSelectedPresetName (presetComboBox);

    // The placeholder gives an empty name. A refill selects it, and that change must not reach the
    // owner as a choice.
    if (name.isEmpty())
        return;

    selectedPreset = name;
    updateButtonStates();
    // Called last, so that the owner finds selectedPreset and the buttons already up to date.
    juce::NullCheckedInvocation::invoke (onPresetSelected, name);
}

void NewPresetUI::handleButton (const juce::Button& button)
{
    // Buttons are told apart by address; one that matches none of the first four is the refresh
    // button.
    if (&button == &undoButton)
        act (onUndo, "Undo");
    else if (&button == &saveButton)
        actOnSelection (onSave, "Save");
    else if (&button == &deleteButton)
        actOnSelection (onDelete, "Delete");
    else if (&button == &newButton)
        act (onNew, "New preset");
    else if (onRefresh != nullptr)
        onRefresh();
    else
        refreshPresetList();
}

void NewPresetUI::actOnSelection (const std::function<void (const juce::String&)>& action, const juce::String& feature)
{
    // A copy, since the action may refresh the list and so clear the selection.
    if (const auto name = selectedPreset; name.isEmpty())
        showError ("Please select a preset to " + feature.toLowerCase());
    else
        act (action, feature, name);
}

// Must follow each change of selectedPreset. Assigning to that public member does not update the
// buttons by itself.
void NewPresetUI::updateButtonStates()
{
    saveButton.setEnabled (selectedPreset.isNotEmpty());
    deleteButton.setEnabled (selectedPreset.isNotEmpty());
}

} // namespace fendracor
