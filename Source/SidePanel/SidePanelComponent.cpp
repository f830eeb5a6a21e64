#include "SidePanel/SidePanelComponent.h"

#include "Processor/PluginProcessor.h"

namespace fendracor
{

SidePanelComponent::SidePanelComponent (juce::AudioProcessorValueTreeState& state, PluginProcessor* processorToUse)
    : valueTreeState (state), processor (processorToUse)
{
    for (auto* slot : { &analyser, &secondAnalyser })
    {
        *slot = std::make_unique<FFTVisualizer>();
        addChildComponent (**slot);
    }

    showSection (analyserSection);
    setVisible (false);
    startTimer (1000);
}

SidePanelComponent::~SidePanelComponent()
{
    stopTimer();

    if (processor != nullptr)
        for (auto* display : { analyser.get(), secondAnalyser.get() })
            processor->detachAnalyser (*display);
}

void SidePanelComponent::showSection (int section)
{
    currentSection = section;
    analyser->setVisible (section == analyserSection);
    secondAnalyser->setVisible (false);
    resized();
}

void SidePanelComponent::applyLanguage (int) {}

void SidePanelComponent::updateNewsDisplay() {}

void SidePanelComponent::showMessagePopup (const juce::String&, const juce::String&, const juce::String&) {}

void SidePanelComponent::closeMessagePopup() {}

bool SidePanelComponent::isMessagePopupShowing() const
{
    return false;
}

void SidePanelComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff10104a));
}

void SidePanelComponent::resized()
{
    if (currentSection == analyserSection)
        analyser->setBounds (getLocalBounds().reduced (8));
}

void SidePanelComponent::mouseDown (const juce::MouseEvent&) {}

void SidePanelComponent::mouseDrag (const juce::MouseEvent&) {}

void SidePanelComponent::timerCallback()
{
    repaint();
}

} // namespace fendracor
