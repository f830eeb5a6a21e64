#pragma once

#include "Displays/Controls/CustomSliderLookAndFeel.h"
#include "Processor/Engine/BlockSettings.h"
#include "Settings/LocalizedCaptions.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

class PluginProcessor;

/** The side panel's sidechain section: where the gate takes its key from, how the key is filtered, and the key's
    gain. It writes the processor's key settings and always shows those in force, so a new section changes nothing.
    Without a processor it works on settings of its own. Message thread.
*/
class SidechainSection : public juce::Component
{
public:
    explicit SidechainSection (PluginProcessor* processor);
    ~SidechainSection() override;

    /** Shows the processor's key settings. Leaves alone a slider that the user is holding. */
    void refreshFromProcessor();

    void applyCaptions (const LocalizedCaptions& captions);
    void registerHints();

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void setUpButtons();
    void setUpSliders();
    void selectKeySource (int source);
    void selectFilter (KeyFilterType filter);
    void toggleSolo (KeyFilterType filter);

    PluginProcessor* const processor;
    EngineControls detachedControls; ///< Stands in for the processor's when there is none
    EngineControls& controls;

    juce::Label sourceLabel, filterLabel, soloLabel, frequencyLabel, hpfLabel, lpfLabel, gainTitleLabel, gainLabel;
    juce::TextButton selfButton, extBusButton;
    juce::TextButton filterBypassButton, hpfButton, lpfButton, bothFiltersButton;
    juce::TextButton hpfSoloButton, lpfSoloButton;
    juce::Slider hpfSlider, lpfSlider, sidechainGainSlider;
    juce::Label sidechainInfoLabel;
    juce::Rectangle<int> sectionDivider;

    CustomSliderLookAndFeel soloLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SidechainSection)
};

} // namespace fendracor
