#pragma once

#include "Displays/Analyser/FFTVisualizer.h"
#include "Settings/CallbackList.h"
#include "Support/DisplayOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

class PluginProcessor;
class PresetManager;
class WaveformComponent;
class SidechainSection;
class UtilitySection;
class NewsSection;
class MessagePopup;

/** The editor's secondary panel, and the content of each side-panel window. It shows one section at a time: the
    analyser, presets and news, the sidechain settings or the utility settings. Building or showing a panel
    changes nothing in the processor, and every control shows the value in force, within a second of a change
    made elsewhere. Captions follow the language of the settings.

    Message thread. Whoever links one of its analysers to a processor may leave it linked: the panel detaches
    both from its processor before it lets them go.
*/
class SidePanelComponent : public juce::Component, private juce::Timer
{
public:
    enum Section
    {
        analyserSection = 0,
        presetsAndNewsSection = 1,
        sidechainSection = 2,
        utilitySection = 3
    };

    /** The processor may be null: then nothing that would reach it does anything. */
    SidePanelComponent (juce::AudioProcessorValueTreeState& state, PluginProcessor* processor);
    ~SidePanelComponent() override;

    /** Shows one section. The presets-and-news section, and a number that names none, show the utility
        controls if they were showing.
    */
    void showSection (int section);
    int getCurrentSection() const { return currentSection; }

    /** An index that names no language gives English. */
    void applyLanguage (int languageIndex);

    /** Shows the newest notice of the feed. */
    void updateNewsDisplay();

    /** A modal notice on the desktop. An empty detail leaves out the detail and its forum link. */
    void showMessagePopup (const juce::String& title, const juce::String& message, const juce::String& detail);
    void closeMessagePopup();
    bool isMessagePopupShowing() const;

    /** Never null. The editor hands them to the processor as its analyser feeds. */
    FFTVisualizer* getAnalyser() const { return analyser.get(); }
    FFTVisualizer* getSecondAnalyser() const { return secondAnalyser.get(); }

    /** Called with a time window in milliseconds, 100 to 10000, that one of the analysers has chosen. */
    std::function<void (int)> onTimeWindowChanged;

    /** The utility section's advanced-only switch, which shows the stored setting, tells what a click has chosen. */
    std::function<void (bool)> onAdvancedOnlyClicked;

    /** Set by the editor. The panel makes no call through presetManager. */
    PresetManager* presetManager = nullptr;

    /** The editor's waveform, which follows the density and opacity parameters while it is set. */
    WaveformComponent* editorWaveform = nullptr;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    void timerCallback() override;
    void refreshControls();
    void registerHints();

    juce::AudioProcessorValueTreeState& valueTreeState;
    PluginProcessor* const processor;

    int currentSection = analyserSection;
    ThemeType shownTheme;
    juce::Point<int> dragStartPosition, dragStartScreenPosition;

    std::unique_ptr<FFTVisualizer> analyser, secondAnalyser;
    std::unique_ptr<SidechainSection> sidechain;
    std::unique_ptr<UtilitySection> utility;
    std::unique_ptr<NewsSection> news;
    std::unique_ptr<MessagePopup> messagePopup;

    Subscription languageSubscription, themeSubscription, advancedOnlySubscription;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SidePanelComponent)
};

} // namespace fendracor
