#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <map>

namespace fendracor
{

class DeferredWork;
class PluginProcessor;

/** Offers the factory presets to the host as its programs. Any thread but the audio thread. */
class HostPrograms
{
public:
    HostPrograms (PluginProcessor& owner, DeferredWork& ownersDeferredWork);

    /** Copies the factory presets, so that a program change need not search the library. */
    void registerNativePresets();

    /** At least 1, as hosts require. */
    int getNumPrograms();

    juce::String getProgramName (int index);
    int getCurrentProgram() const { return currentProgramIndex; }
    void setCurrentProgram (int index);

private:
    juce::StringArray getNamesWithReload();
    void fillCache (const juce::StringArray& names);
    bool isCacheEmpty() const;
    juce::ValueTree findPreset (const juce::String& name);
    void loadProgram (int index);
    void updateHostDisplay();

    PluginProcessor& processor;
    DeferredWork& deferredWork;

    // Taken in this order, and before the library's own lock.
    juce::CriticalSection changeLock; ///< Two program changes at once must not leave half of each
    juce::CriticalSection programCacheLock;

    std::map<juce::String, juce::ValueTree> programCache;
    std::atomic<int> currentProgramIndex { 0 };
};

} // namespace fendracor
