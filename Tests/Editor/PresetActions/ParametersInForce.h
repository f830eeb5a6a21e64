#pragma once

#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"

#include <gtest/gtest.h>

namespace fendracor
{

using Values = std::map<juce::String, float>;

/** What the host holds, what the sound reads and what a saved project keeps, for each of these parameters. */
inline void expectParametersInForce (PluginProcessor& processor, const Values& values)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto saved = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (saved, nullptr);

    for (const auto& [id, value] : values)
    {
        const auto* parameter = processor.parameters.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValue()), value, 0.01) << id;
        EXPECT_NEAR (getParameterValue (processor.parameters, id), value, 0.01) << id;

        const auto* element = saved->getChildByAttribute ("id", id);
        ASSERT_NE (element, nullptr) << id;
        EXPECT_NEAR (element->getDoubleAttribute ("value"), value, 0.01) << id;
    }
}

} // namespace fendracor
