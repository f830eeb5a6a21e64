#pragma once

#include "Host/Clip.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor::host
{

/** The built bundle, loaded through VST3 as a DAW would load it, on a track whose transport rolls unless stopped.
    Message thread, but for process. Throws Error.
*/
class HostedPlugin : private juce::AudioPlayHead
{
public:
    static constexpr int blockSize = 512;

    /** Loads the bundle for a track that loops the clip, and the key on the sidechain if there is one. */
    explicit HostedPlugin (Clip clip, std::optional<Clip> key = {});
    ~HostedPlugin() override;

    /** By its name, or by its number from 0. */
    void selectProgram (const juce::String& program);

    /** The value is in the parameter's own unit. A switch or a choice takes its text or its number. */
    void setParameter (const juce::String& id, const juce::String& value);
    juce::AudioProcessorParameter& getParameter (const juce::String& id) const;

    /** Call once, after the settings and before any audio. */
    void activate();

    /** Audio thread: fills the output with the next stretch of the loop, gated. */
    void process (const juce::AudioSourceChannelInfo& output);

    /** One pass of the loop. */
    Clip render();

    /** Rolling unless stopped. Any thread. */
    void setPlaying (bool shouldPlay) { playing = shouldPlay; }

    juce::AudioPluginInstance& getInstance() const { return *instance; }
    double getTrackSampleRate() const { return clip.sampleRate; }

private:
    juce::Optional<PositionInfo> getPosition() const override;

    const Clip clip;
    const std::optional<Clip> key;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::AudioBuffer<float> block;
    juce::int64 samplesPlayed = 0;
    std::atomic<bool> playing { true };
};

} // namespace fendracor::host
