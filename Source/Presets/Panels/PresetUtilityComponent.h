#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

class PresetManager;

/** A small panel that loads, saves and deletes presets of the library's list. It reports through the log alone.
    Message thread.
*/
class PresetUtilityComponent : public juce::Component
{
public:
    PresetUtilityComponent (PresetManager& manager, juce::AudioProcessorValueTreeState& state);

    void paint (juce::Graphics& g) override;
    void resized() override;

    void refreshPresetList();

private:
    using Action = void (PresetUtilityComponent::*) (const juce::String& name);

    void addButton (juce::Button& button, Action action, const char* withoutSelection, const char* onException);

    void loadSelectedPreset (const juce::String& name);
    void saveSelectedPreset (const juce::String& name);
    void deleteSelectedPreset (const juce::String& name);

    PresetManager& presetManager;
    juce::AudioProcessorValueTreeState& parameterState;

    juce::Label titleLabel { {}, "Preset Utility" };
    juce::ComboBox presetComboBox;
    juce::TextButton loadButton { "Load" }, saveButton { "Save" }, deleteButton { "Delete" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetUtilityComponent)
};

} // namespace fendracor
