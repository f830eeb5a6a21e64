#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

namespace fendracor
{

/** What a host records of a processor: complete gestures, and the updates of its display, which a processor may
    only send from the message thread.
*/
struct HostEar : juce::AudioProcessorListener
{
    explicit HostEar (juce::AudioProcessor& source) : processor (source) { processor.addListener (this); }
    ~HostEar() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++numGestures; }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        EXPECT_TRUE (details.programChanged && juce::MessageManager::existsAndIsCurrentThread());
        ++numUpdates;
    }

    juce::AudioProcessor& processor;
    std::atomic<int> numGestures { 0 }, numUpdates { 0 };
};

} // namespace fendracor
