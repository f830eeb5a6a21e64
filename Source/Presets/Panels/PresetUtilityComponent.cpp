/*
 * Joins a preset list and three buttons to the preset manager and the plug-in's parameters. Each
 * click runs the handler that addButton made: it reads the selected name, logs a text if there is
 * none, and otherwise calls the button's member function under a guard. Load copies from the
 * manager into the parameters, save goes the other way, and delete refills the list. The manager
 * and the parameter state are held by reference and must outlive the panel.
 */
#include "Presets/Panels/PresetUtilityComponent.h"

#include "Presets/Panels/PanelParts.h"
#include "Presets/PresetManager.h"

namespace fendracor
{
namespace
{

constexpr int margin = 10, titleHeight = 20;
constexpr float titleFontHeight = 14.0f;

} // namespace

PresetUtilityComponent::PresetUtilityComponent (PresetManager& manager, juce::AudioProcessorValueTreeState& state)
    : presetManager (manager), parameterState (state)
{
    titleLabel.setFont (juce::FontOptions (titleFontHeight, juce::Font::bold));
    titleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);
    addAndMakeVisible (presetComboBox);

    addButton (loadButton, &PresetUtilityComponent::loadSelectedPreset, "No preset selected", "Error loading preset: ");
    addButton (saveButton, &PresetUtilityComponent::saveSelectedPreset, "No preset selected for saving",
               "Error saving preset: ");
    addButton (deleteButton, &PresetUtilityComponent::deleteSelectedPreset, "No preset selected for deletion",
               "Error deleting preset: ");

    refreshPresetList();
}

void PresetUtilityComponent::paint (juce::Graphics& g)
{
    paintPresetPanel (g, getLocalBounds());
}

void PresetUtilityComponent::resized()
{
    // A height of 100 fits everything: two margins of 10, a title of 20, two rows of 25 and two
    // gaps of 5.
    auto area = getLocalBounds().reduced (margin);
    titleLabel.setBounds (area.removeFromTop (titleHeight));
    area.removeFromTop (presetPanelRowGap);
    layOutPresetPanel (area, presetComboBox, { &loadButton, &saveButton, &deleteButton });
}

void PresetUtilityComponent::refreshPresetList()
{
    guarded ({ "Error refreshing preset list: ", {} },
             [this]
             {
                 // Factory names come first. The two lists are joined without a check for
                 // duplicates, so a name in both appears twice.
                 auto names = presetManager.getFactoryPresetNames();
                 names.addArray (presetManager.getUserPresetNames());
                 fillPresetList (presetComboBox, names);
                 juce::Logger::writeToLog ("Preset list refreshed");
             });
}

// The handler keeps both texts as bare pointers, so they must live as long as the button, as
// string literals do.
void PresetUtilityComponent::addButton (juce::Button& button, Action action, const char* withoutSelection,
                                        const char* onException)
{
    button.onClick = [this, action, withoutSelection, onException]
    {
        // Read at the time of the click, so no copy of the selection has to be kept in step with
        // the list.
        if (const auto name = getSelectedPresetName (presetComboBox); name.isEmpty())
            juce::Logger::writeToLog (withoutSelection);
        else
            guarded ({ onException, {} }, [&] { (this->*action) (name); });
    };

    addAndMakeVisible (button);
}

void PresetUtilityComponent::loadSelectedPreset (const juce::String& name)
{
    juce::ValueTree preset;
    const auto found = presetManager.loadPreset (name, preset);

    // After a failed load the parameters keep their values, since the tree is still empty.
    if (found)
        applyCoreKeys (parameterState, preset, userPresetDefaults);

    juce::Logger::writeToLog ((found ? "Preset loaded: " : "Failed to load preset: ") + name);
}

void PresetUtilityComponent::saveSelectedPreset (const juce::String& name)
{
    // The name comes from the list, so this panel can save under a listed name but cannot
    // introduce a new one. The manager drops the input and output gain from the snapshot.
    const auto saved = presetManager.savePreset (name, captureSnapshot (parameterState));
    juce::Logger::writeToLog ((saved ? "Preset saved: " : "Failed to save preset: ") + name);
}

void PresetUtilityComponent::deleteSelectedPreset (const juce::String& name)
{
    const auto deleted = presetManager.deletePreset (name);
    juce::Logger::writeToLog ((deleted ? "Preset deleted: " : "Failed to delete preset: ") + name);
    // Runs after a failed deletion too. The refill returns to the placeholder, so another deletion
    // needs a new choice.
    refreshPresetList();
}

} // namespace fendracor
