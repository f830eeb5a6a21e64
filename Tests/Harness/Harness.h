#pragma once

#include <gmock/gmock.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>

// What most tests need. Each test runs in a process of its own, on the message thread, with an empty home folder.

namespace juce
{
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << '"' << text << '"';
}
} // namespace juce

namespace fendracor
{

/** Start and shut down JUCE as a host does with its first and last instance. It is running when a test begins. */
void startJuce();
void stopJuce();

/** Delivers messages and timer calls for a while. To show that something happens, prefer pumpUntil. */
void pumpMessages (int milliseconds);

/** Delivers messages until the condition holds. False if it has not after a generous time. */
[[nodiscard]] bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 20000);

/** A new, empty folder that goes with this object. */
struct TemporaryFolder
{
    TemporaryFolder();
    ~TemporaryFolder();

    juce::File operator/ (const juce::String& relativePath) const { return path.getChildFile (relativePath); }

    const juce::File path;
};

/** Collects the log lines of every thread while it lives. */
class LogCapture : private juce::Logger
{
public:
    LogCapture();
    ~LogCapture() override;

    /** How many lines hold the text. */
    int count (const juce::String& text) const;
    bool contains (const juce::String& text) const { return count (text) > 0; }
    void clear();

private:
    void logMessage (const juce::String& message) override;

    mutable std::mutex mutex;
    juce::StringArray lines;
};

/** Records the addresses that would have opened in a browser while it lives. */
struct BrowserRecorder
{
    BrowserRecorder();
    ~BrowserRecorder();

    juce::StringArray opened;
    bool succeeds = true;

private:
    std::function<bool (const juce::String&)> realLauncher;
};

/** The text with a few bytes changed, dropped or repeated, or cut short. */
std::string mutated (std::string text, juce::Random& random);

} // namespace fendracor
