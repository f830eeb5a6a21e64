/*
 * Runs JUCE's message queue for the tests and provides objects that take over something global
 * while they live. Waiting is done in pumpUntil, and pumpMessages is the same wait with a
 * condition that never holds. LogCapture leaves no logger set when it goes, whereas
 * BrowserRecorder puts back the launcher it found.
 */
#include "Harness/Harness.h"

#include "Support/WebLinks.h"

// JUCE's public way to run the queue for a while needs modal loops, which a plug-in is built without.
namespace juce::detail
{
// Declared by hand, so the signature has to match JUCE's own definition for the linker to find it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace fendracor
{
namespace
{

// Being optional, it lets a test shut JUCE down and start it again within one process.
std::optional<juce::ScopedJuceInitialiser_GUI> runningJuce;

} // namespace

void startJuce()
{
    runningJuce.emplace();
}

void stopJuce()
{
    runningJuce.reset();
}

void pumpMessages (int milliseconds)
{
    std::ignore = pumpUntil ([] { return false; }, milliseconds);
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    // The condition is tested first, so if it already holds, no message is delivered.
    while (! condition())
    {
        // The argument true makes the call return at once when the queue is empty. The short sleep
        // then keeps the wait from spinning.
        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);

        // Checked after each message too, so a queue that keeps refilling cannot prolong the wait.
        // The last look at the condition counts what the latest message did.
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return condition();
    }

    return true;
}

TemporaryFolder::TemporaryFolder()
    : path (juce::File::getSpecialLocation (juce::File::tempDirectory)
                .getChildFile ("fendracor-test-" + juce::Uuid().toString()))
{
    path.createDirectory();
}

TemporaryFolder::~TemporaryFolder()
{
    path.deleteRecursively();
}

LogCapture::LogCapture()
{
    setCurrentLogger (this);
}

LogCapture::~LogCapture()
{
    setCurrentLogger (nullptr);
}

int LogCapture::count (const juce::String& text) const
{
    const std::scoped_lock lock (mutex);
    return (int) std::ranges::count_if (lines, [&] (const auto& line) { return line.contains (text); });
}

void LogCapture::clear()
{
    const std::scoped_lock lock (mutex);
    lines.clear();
}

void LogCapture::logMessage (const juce::String& message)
{
    const std::scoped_lock lock (mutex);
    lines.add (message);
}

BrowserRecorder::BrowserRecorder()
{
    // The launcher refers to this object, so it must be replaced before the object goes. It reads
    // succeeds at each call, so a test may change that in between.
    realLauncher = std::exchange (browserLauncher(),
                                  [this] (const juce::String& address)
                                  {
                                      opened.add (address);
                                      return succeeds;
                                  });
}

BrowserRecorder::~BrowserRecorder()
{
    browserLauncher() = realLauncher;
}

std::string mutated (std::string text, juce::Random& random)
{
    static const std::vector<std::string> fragments { "nan", "inf", "-inf", "1e999", "-1e38", "<", ">", "\"",  "&",
                                                      "&#",  "/",   "[",    "{",     "\\",    ",", "=", "<!--" };

    // Makes one to four edits, and stops early once the text is empty, since nextInt needs a range
    // above zero.
    for (auto edits = 1 + random.nextInt (4); edits > 0 && ! text.empty(); --edits)
    {
        const auto at = (size_t) random.nextInt ((int) text.size());
        const auto length = (size_t) (1 + random.nextInt (12));
        const auto& fragment = fragments[(size_t) random.nextInt ((int) fragments.size())];

        switch (random.nextInt (8))
        {
            case 0: text[at] = (char) random.nextInt (256); break;
            case 1: text.erase (at, length); break;
            // substr stops at the end of the text: in "abcdef", position 4 with length 5 repeats
            // "ef" and gives "abcdefef".
            case 2: text.insert (at, text.substr (at, length)); break;
            case 3: text.resize (at); break;
            case 4: text.insert (at, fragment); break;

            // Changing the start of a quoted value keeps the text well-formed, so it gets past the parser.
            default:
                // Taken for three of the eight draws. The first five fragments are the numeric
                // ones, so x="1" may become x="nan1". If no quoted value starts after the
                // position, this edit changes nothing.
                if (const auto quote = text.find ("=\"", at); quote != std::string::npos)
                    text.insert (quote + 2, fragments[(size_t) random.nextInt (5)]);
        }
    }

    return text;
}

} // namespace fendracor
