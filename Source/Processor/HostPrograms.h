#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <map>

namespace fendracor
{

class PluginProcessor;

/** Offers the factory presets to the host as its programs. Any thread but the audio thread.

    Nothing here calls back into the host before the host's own call has returned, since a host may hold a lock
    across it: the host hears of a change by a posted call.
*/
class HostPrograms
{
public:
    explicit HostPrograms (PluginProcessor& owner);

    /** Copies the factory presets, so that a program change need not search the library. */
    void registerNativePresets();

    /** At least 1, as hosts require. */
    int getNumPrograms();

    juce::String getProgramName (int index);
    int getCurrentProgram() const { return currentProgramIndex; }

    /** The program is in force on return; the host hears of it once its call has returned. */
    void setCurrentProgram (int index);

private:
    juce::StringArray getNamesWithReload();
    void fillCache (const juce::StringArray& names);
    bool isCacheEmpty() const;
    juce::ValueTree findPreset (const juce::String& name);
    /** The name of the program loaded, or empty. */
    juce::String loadProgram (int index);
    void updateHostDisplay();
    void announceValues();
    void showProgramInForce (const juce::String& name); ///< Message thread

    PluginProcessor& processor;

    // Taken in this order, and before the library's own lock.
    juce::CriticalSection changeLock; ///< Two program changes at once must not leave half of each
    juce::CriticalSection programCacheLock;

    std::map<juce::String, juce::ValueTree> programCache;
    std::atomic<int> currentProgramIndex { 0 };

    JUCE_DECLARE_WEAK_REFERENCEABLE (HostPrograms)
    const juce::WeakReference<HostPrograms> self { this }; ///< Made at once: posts come from any thread
};

} // namespace fendracor
