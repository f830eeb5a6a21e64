#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/LoopbackServer.h"
#include "Harness/Rig.h"
#include "Settings/GlobalSettings.h"
#include "SidePanel/Notices/ServerMessageFetcher.h"

#include <ctime>

namespace fendracor
{
namespace
{

using Behaviour = LoopbackServer::Behaviour;

constexpr auto twoNotices = R"({"success": true, "messages": [
    {"id": "n1", "title": "Minor", "content": "Détails", "priority": 1, "isUpdate": true},
    {"id": "n2", "title": "Major", "content": "Major news", "priority": 5, "isImportant": true,
     "link": "https://example.org/news"}]})";

void useSite (const juce::String& address)
{
    GlobalSettings::getInstance().globalSiteAddress = address;
}

TEST (ServerFetch, AnOpenedEditorShowsTheNoticesAndTheMostImportantPopup)
{
    LoopbackServer server (Behaviour::answer, twoNotices);
    useSite (server.address());
    const LogCapture log;
    Rig rig;
    OpenEditor editor (rig.processor);

    ASSERT_TRUE (pumpUntil ([&] { return editor->noticeBar.messageLabel.getMessage().isNotEmpty(); }));
    EXPECT_EQ (editor->noticeBar.messageLabel.getMessage(),
               juce::String::fromUTF8 ("[Server] Major | [Server] Minor: Détails"));
    EXPECT_TRUE (log.contains ("Server messages: Received response length: "
                               + juce::String (juce::String::fromUTF8 (twoNotices).length())))
        << "counted in characters, not bytes";
    EXPECT_TRUE (pumpUntil ([&] { return log.contains ("Server messages: Successfully loaded 2 messages"); }));
    ASSERT_TRUE (pumpUntil ([&] { return editor->dialogs.getOpenDialog() != nullptr; }));
    pumpMessages (100);

    // Of the two that want a popup, the one of the higher priority, with its link.
    auto* dialog = editor->dialogs.getOpenDialog();
    EXPECT_TRUE (dialog->isOnDesktop());
    EXPECT_EQ (dialog->getTitle(), juce::String::fromUTF8 ("⚠️ Important Notice"));
    EXPECT_EQ (dialog->getDescription(), "Major\n\nMajor news");
    const BrowserRecorder browser;
    click (buttonNamed (*dialog, "Visit Link"));
    EXPECT_EQ (browser.opened, juce::StringArray { "https://example.org/news" });
    EXPECT_EQ (server.requests(), 1);

    // Another editor the same day shows the notices but no popup.
    Rig other;
    OpenEditor second (other.processor);
    ASSERT_TRUE (pumpUntil ([&] { return second->noticeBar.messageLabel.getMessage().isNotEmpty(); }));
    pumpMessages (200);
    EXPECT_EQ (second->dialogs.getOpenDialog(), nullptr);
}

std::string repeated (const std::string& text, int times)
{
    std::string result;

    for (int i = 0; i < times; ++i)
        result += text;

    return result;
}

std::string answerWith (const std::string& notices)
{
    return R"({"success": true, "messages": [)" + notices + "]}";
}

std::string notice (const std::string& title, const std::string& content, bool wantsPopup = false)
{
    return R"({"id": "x", "title": ")" + title + R"(", "content": ")" + content
           + (wantsPopup ? R"(", "isUpdate": true})" : R"("})");
}

/** The time that the calling thread has run for: unlike the clock on the wall, it does not count while other
    processes on a busy machine have the processor.
*/
double threadRunningMs()
{
#if JUCE_WINDOWS
    return juce::Time::getMillisecondCounterHiRes();
#else
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec * 1000.0 + (double) now.tv_nsec / 1.0e6;
#endif
}

/** The longest that the message thread worked on one message, from now until the condition holds and for a while
    after.
*/
double longestStallMs (const std::function<bool()>& condition, int thenMs)
{
    auto longest = 0.0, last = threadRunningMs();
    const auto measure = [&]
    {
        const auto now = threadRunningMs();
        longest = std::max (longest, now - last);
        last = now;
    };

    EXPECT_TRUE (pumpUntil (
        [&]
        {
            measure();
            return condition();
        },
        600000));

    std::ignore = pumpUntil (
        [&]
        {
            measure();
            return false;
        },
        thenMs);

    return longest;
}

/** How long the message thread stops at most, with the window on the screen, from a fetch of this answer until its
    notices are shown and for a second and a half after. The label's text is handed to the check.
*/
double longestStallMsWith (const std::string& answer, bool wantsPopup,
                           const std::function<void (const juce::String&)>& checkShown)
{
    LoopbackServer server (Behaviour::answer, answer);
    useSite ({});
    Rig rig;
    OpenEditor editor (rig.processor);
    editor->addToDesktop (0);
    editor->setVisible (true);
    pumpMessages (500);

    // Each popup answer shows its popup, as the first of the day does.
    auto& settings = *GlobalSettings::getInstance().propertiesFile;
    settings.setValue ("GlobalLastMessageCheckTime", "0");
    settings.setValue ("GlobalMessagePopupShown", "");

    useSite (server.address());
    editor->serverNotices.startServerMessageFetch();
    const auto& label = editor->noticeBar.messageLabel;
    const auto stallMs = longestStallMs (
        [&] { return label.getMessage().isNotEmpty() && (! wantsPopup || editor->dialogs.getOpenDialog() != nullptr); },
        1500);
    checkShown (label.getMessage());
    return stallMs;
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own work on each message varies by several times from run to run: the same popup has
// stopped the thread for 35 ms in one run and 75 ms in the next.
constexpr double allowedExtraStallMs = 400.0;
#else
constexpr double allowedExtraStallMs = 100.0;
#endif

// A measure of the message thread's time, so not one of the fetch's tests, which also run under the thread
// sanitizer: that slows the window's work far more than the bound of a tenth of a second allows.
TEST (NoticeLine, NoAnswerStallsTheWindowLongerThanAnOrdinaryOne)
{
    const auto words = repeated ("word ", 10000);
    const struct
    {
        const char* name;
        std::string answer;
        const char* shownStart;
        bool wantsPopup;
    } answers[] {
        { "50 KB of words", answerWith (notice ("Words", words)), "[Server] Words: word word", false },
        { "50 KB of words in a popup", answerWith (notice ("Words", words, true)), "[Server] Words: word word", true },
        { "a title of 350 KB in a content of 650 KB",
          answerWith (notice (repeated ("a", 350000) + "b", repeated ("a", 650000))), "[Server] aaaa", false },
        { "20000 short notices", answerWith (repeated (notice ("N", "x") + ",", 19999) + notice ("N", "x")),
          "[Server] N: x | [Server] N: x", false },
    };

    for (const auto& [name, answer, shownStart, wantsPopup] : answers)
    {
        ASSERT_LE (answer.size(), maxServerResponseBytes) << name;

        // The window's own work between two messages, measured in the same way: a sanitizer multiplies it.
        const auto ordinaryMs = longestStallMsWith (answerWith (notice ("Hello", "A new version", wantsPopup)),
                                                    wantsPopup, [] (const juce::String&) {});
        const auto stallMs = longestStallMsWith (answer, wantsPopup,
                                                 [&] (const juce::String& shown)
                                                 {
                                                     EXPECT_TRUE (shown.startsWith (shownStart)) << name;
                                                     EXPECT_LE (shown.length(), maxNoticeLineCharacters) << name;
                                                 });

        std::cout << name << ": the message thread stopped for at most " << stallMs << " ms (" << ordinaryMs
                  << " ms with an ordinary notice)" << std::endl;
        EXPECT_LT (stallMs, ordinaryMs + allowedExtraStallMs) << name;
    }
}

TEST (ServerFetch, ABadServerShowsNothing)
{
    const struct
    {
        Behaviour behaviour;
        const char* body;
        const char* logLine;
    } servers[] { { Behaviour::answer, "<html>not json</html>", "Server messages: Invalid JSON response" },
                  { Behaviour::answer, "", "Server messages: Empty response from server (status: 200)" },
                  { Behaviour::refuse, "", "Server messages: Empty response from server (status: 500)" },
                  { Behaviour::endless, "", "Server messages: Response larger than" },
                  { Behaviour::cut, twoNotices, "Server messages: Transfer failed after " } };

    for (const auto& [behaviour, body, logLine] : servers)
    {
        LoopbackServer server (behaviour, body);
        useSite (server.address());
        LogCapture log;
        Rig rig;
        OpenEditor editor (rig.processor);

        ASSERT_TRUE (pumpUntil ([&] { return server.requests() > 0 && ! editor->serverNotices.isFetching(); }))
            << (int) behaviour;
        pumpMessages (100);
        EXPECT_EQ (editor->noticeBar.messageLabel.getMessage(), "");
        EXPECT_EQ (editor->dialogs.getOpenDialog(), nullptr);
        EXPECT_FALSE (log.contains ("Successfully loaded"));
        EXPECT_TRUE (log.contains (logLine)) << logLine;
    }
}

TEST (ServerFetch, ClosingDuringAFetchReturnsAtOnce)
{
    for (const auto behaviour : { Behaviour::silent, Behaviour::endless })
    {
        LoopbackServer server (behaviour);
        useSite (server.address());
        Rig rig;
        OpenEditor editor (rig.processor);
        ASSERT_TRUE (pumpUntil ([&] { return server.requests() > 0 && editor->serverNotices.isFetching(); }));

        // Well inside the connection's time-out, which is what a close would wait without the cancel.
        const auto start = juce::Time::getMillisecondCounterHiRes();
        editor.close();
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, ServerMessageFetcher::connectionTimeoutMs / 2.0);
    }
}

TEST (ServerFetch, WithoutASiteThereIsNoFetchAndNoThread)
{
    useSite ({});
    LogCapture log;
    Rig rig;
    OpenEditor editor (rig.processor);
    pumpMessages (200);

    EXPECT_FALSE (editor->serverNotices.isFetching());
    EXPECT_FALSE (log.contains ("Server messages"));
}

} // namespace
} // namespace fendracor
