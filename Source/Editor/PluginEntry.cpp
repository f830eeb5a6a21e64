#include "Editor/PluginEditor.h"
#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"

// Where the processor meets its window, and the host meets the processor.

namespace fendracor
{

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return guardedOr<juce::AudioProcessorEditor*> (
        nullptr,
        { "PluginProcessor::createEditor() - Exception: ", "PluginProcessor::createEditor() - Unknown exception" },
        [this] { return new PluginEditor (*this); });
}

} // namespace fendracor

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new fendracor::PluginProcessor();
}
