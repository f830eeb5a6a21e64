#pragma once

#include "Settings/ShutdownHook.h"

namespace fendracor
{

/** Keys and values kept in JUCE's properties format. It stands in for juce::PropertiesFile, whose reader trusts
    the file and whose timer would outlive JUCE. A change is saved a little later, or when JUCE shuts down.
    Any thread but the audio thread may read, write and save; the message thread destroys it.
*/
class SettingsFile final : public juce::PropertySet
{
public:
    /** Reads the file, once. One that cannot be read counts as empty, and is moved aside by the first save. */
    SettingsFile (const juce::File& location, int millisecondsBeforeSaving);

    /** False if the changes could not be written: they stay in memory for the next save, and the old file stands. */
    bool saveIfNeeded();

    bool needsToBeSaved() const;
    const juce::File& getFile() const { return file; }

private:
    void propertyChanged() override;

    bool load();
    bool write();
    void finishSaving();

    const juce::File file;
    const int saveDelayMs;
    bool changed = false, holdsUnreadableFile = false;
    std::optional<juce::TimedCallback> saveTimer;

    // Last, so that it also runs first on destruction.
    ShutdownHook shutdownHook { [this] { finishSaving(); } };
};

} // namespace fendracor
