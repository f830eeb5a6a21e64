#pragma once

#include <juce_events/juce_events.h>

namespace fendracor
{

class PluginProcessor;

/** Does on the message thread what the audio thread and the parameter listener may not: logging, and calls to
    the window. They leave a flag or a value here, from any thread, and a timer picks it up.
*/
class DeferredWork : private juce::Timer
{
public:
    enum Task : unsigned
    {
        bypassChangedWhilePlaying = 1 << 0,
        bypassChangedWhileStopped = 1 << 1,
        faderOpacityChanged = 1 << 2,
        timeWindowChanged = 1 << 3,
        keySourceChanged = 1 << 4,
        stateRestored = 1 << 5
    };

    explicit DeferredWork (PluginProcessor& owner);
    ~DeferredWork() override;

    void request (Task task) { pending |= task; }
    void reportLongBlock (int numSamples, bool doublePrecision) { longBlocks[doublePrecision ? 1 : 0] = numSamples; }

    /** Message thread: does now what is waiting. */
    void run();

private:
    void timerCallback() override { run(); }

    void announceBypass (const juce::String& source);
    void announceRestoredState();
    void announceSidechainState();
    void logLongBlocks();

    PluginProcessor& processor;
    std::atomic<unsigned> pending { 0 };
    std::array<std::atomic<int>, 2> longBlocks {};
    bool loggedBusExists = false, loggedHasValidBuffer = false;
};

} // namespace fendracor
