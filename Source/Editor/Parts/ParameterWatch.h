#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

/** Hears the parameters whose changes the window must show without waiting for a control to move: those that shape
    the gate, which the gate graph and the fader's control points draw, and the mini layout's switch. A host, the
    audio thread or a preset may set them, so the listener only raises flags, which the window's timer takes.

    Construction, destruction and take(): message thread. The listener: any thread.
*/
class ParameterWatch : private juce::AudioProcessorValueTreeState::Listener
{
public:
    enum Change : juce::uint32
    {
        gateShape = 1 << 0,
        miniMode = 1 << 1
    };

    explicit ParameterWatch (juce::AudioProcessorValueTreeState& state);
    ~ParameterWatch() override;

    /** The changes since the last call, as a set of Change flags. */
    juce::uint32 take() { return pending.exchange (0, std::memory_order_acq_rel); }

private:
    void parameterChanged (const juce::String& id, float value) override;

    juce::AudioProcessorValueTreeState& parameters;
    std::atomic<juce::uint32> pending { 0 };

    JUCE_DECLARE_NON_COPYABLE (ParameterWatch)
};

} // namespace fendracor
