#pragma once

#include "Displays/Controls/CustomSliderLookAndFeel.h"
#include "Settings/LocalizedCaptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

class PluginProcessor;
class WaveformComponent;
class ParameterControl;

/** The side panel's utility section: the user-wide theme and advanced-only switch, the waveform's density, buffer
    and fader opacity, the links to the maker's pages and the about text. Its controls follow the parameters and
    the settings, and write them through their setters. Message thread.
*/
class UtilitySection : public juce::Component
{
public:
    /** The waveform pointer is the panel's, read at each use; the processor may be null. */
    UtilitySection (juce::AudioProcessorValueTreeState& state, PluginProcessor* processor,
                    WaveformComponent* const& editorWaveform);
    ~UtilitySection() override;

    /** Shows the settings in force, the advanced-only switch the stored setting among them, and hands the density
        and opacity to a waveform that has not had them.
    */
    void refresh();

    /** Called after the advanced-only switch was clicked, with its new state. */
    std::function<void (bool)> onAdvancedOnlyClicked;

    void applyCaptions (const LocalizedCaptions& captions);
    void registerHints();

    /** Called by MANUAL, YOUTUBE and FORUM when their page has no address. */
    std::function<void (const juce::String& title, const juce::String& message, const juce::String& detail)> onMessage;

    void resized() override;

private:
    void setUpThemeAndLinks();
    void setUpWaveformChoices();
    void openManualPage();

    /** Opens the page, or says which key of the settings file its address is missing from. */
    void openOrExplain (const juce::String& address, const juce::String& title, const juce::String& message,
                        const juce::String& addressName, const char* key);
    void onBufferSizeChanged();
    void onFaderOpacityChanged();
    void showDensity (float value);
    void showBufferSize (float value);
    void showFaderOpacity (float value);
    void applyToWaveform();

    juce::AudioProcessorValueTreeState& valueTreeState;
    PluginProcessor* const processor;
    WaveformComponent* const& editorWaveform;
    WaveformComponent* waveformWithSettings = nullptr;

    // Before the controls: a slider that is destroyed during a drag ends it through these.
    std::unique_ptr<ParameterControl> density, bufferSize, faderOpacity;

    juce::TextButton advancedOnlyButton, manualButton, videoChannelButton, forumButton;
    juce::Label themeLabel, bufferLabel, densityLabel, faderOpacityLabel, aboutLabel;
    juce::Slider themeSlider, faderOpacitySlider;
    juce::ComboBox bufferSizeCombo, densityCombo;

    CustomSliderLookAndFeel comboLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UtilitySection)
};

} // namespace fendracor
