#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>
#include <set>

namespace fendracor
{

/** What a host hears of a processor while this lives: each change of a parameter, each gesture and each update of
    its display. A processor may only update the display from the message thread, which the test then fails if not.
    Any thread may tell it something; read it on the message thread.
*/
class HostEar : private juce::AudioProcessorListener
{
public:
    explicit HostEar (juce::AudioProcessor& processor);
    ~HostEar() override;

    /** The IDs of the parameters that changed, and those whose gestures began, in order and with repeats. */
    juce::StringArray changed() const;
    juce::StringArray begun() const;

    /** The gestures of one parameter, as + for a start and - for an end. */
    juce::String gesturesOf (const juce::String& id) const;

    int numGestures() const; ///< Gestures that have ended
    int numUpdates() const;

    /** The parameters in a gesture now, and the changes that came outside a gesture of their parameter. */
    std::set<juce::String> open() const;
    int numStrayChanges() const;

private:
    enum class Kind
    {
        change,
        begin,
        end
    };

    struct Heard
    {
        Kind kind;
        juce::String id;
    };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override;

    void hear (Kind kind, int index);
    juce::StringArray idsOf (Kind kind) const;

    /** Replays what was heard, and returns how many changes came outside a gesture. */
    int replay (std::set<juce::String>& openGestures) const;

    juce::AudioProcessor& processor;
    mutable std::mutex mutex;
    std::vector<Heard> heard;
    std::atomic<int> updates { 0 };
};

} // namespace fendracor
