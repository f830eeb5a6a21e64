/*
 * Runs server answers through the whole path of a notice: parsing the JSON into a sorted list,
 * joining the list into one line of text, and choosing and wording the popup. The input is mostly
 * odd on purpose, with numbers given as text, huge values, deep nesting and overlong content, and
 * the tests fix what each of these turns into. The popup rule also depends on two saved settings,
 * the time of the last batch and the ids it held, which the last test writes before each round and
 * reads back after it.
 */
#include "Harness/Harness.h"
#include "SidePanel/Notices/ServerMessage.h"

namespace fendracor
{
namespace
{

// In milliseconds, the unit of juce::Time::currentTimeMillis().
constexpr juce::int64 hour = 3600000;

ServerMessage notice (const char* id, int priority, bool popup, const char* title = "Title")
{
    ServerMessage message;
    message.id = id;
    message.title = title;
    message.priority = priority;
    message.isImportant = popup;
    return message;
}

TEST (ServerMessages, AValidAnswerGivesItsNoticesHighestPriorityFirst)
{
    const auto messages = parseServerMessages (R"({"success": true, "messages": [
        {"id": 7, "title": "Low", "content": "c", "link": "https://example.org/a", "isUpdate": true, "priority": 1},
        {"id": "b", "title": "High", "priority": "5", "isImportant": 1, "date": "2024-01-01"},
        "not an object",
        {"id": "c", "priority": 1e300}]})");

    ASSERT_TRUE (messages.has_value());
    // The entry that is not an object is kept as a blank notice. It has no title and sorts last,
    // below priority 1, so four entries give four notices.
    ASSERT_EQ (messages->size(), 4u);
    EXPECT_EQ ((*messages)[0].id, "c");
    // 1e300 does not fit an int and is held at the largest one, which puts "c" first. The priority
    // given as the text "5" is read as a number and comes second.
    EXPECT_EQ ((*messages)[0].priority, std::numeric_limits<int>::max());
    EXPECT_EQ ((*messages)[1].title, "High");
    EXPECT_TRUE ((*messages)[1].isImportant);
    EXPECT_EQ ((*messages)[2].id, "7");
    EXPECT_TRUE ((*messages)[2].isUpdate);
    EXPECT_EQ ((*messages)[2].link, "https://example.org/a");
    EXPECT_EQ ((*messages)[3].title, "");
}

TEST (ServerMessages, FlagsGivenAsTextsAreReadWithoutOverflow)
{
    // The same flag text goes into both fields, and $S takes the success value, so each spelling
    // can be tried in all three places.
    const auto parse = [] (const char* success, const char* flag)
    {
        return parseServerMessages (
            juce::String (R"({"success": $S, "messages": [{"isUpdate": $F, "isImportant": $F}]})")
                .replace ("$S", success)
                .replace ("$F", flag)
                .toStdString());
    };

    // 4294967296 is 2 to the power of 32: its lower 32 bits are all zero, so narrowing it to an
    // int would turn a set flag into false. "Yes" counts despite its case and the spaces around
    // it, while "0.5" does not count as set.
    for (const auto& [value, on] : { std::pair { R"("4294967296")", true },
                                     { R"("-2147483648")", true },
                                     { R"(" Yes ")", true },
                                     { R"("1")", true },
                                     { "2", true },
                                     { "true", true },
                                     { R"("0.5")", false },
                                     { R"("no")", false },
                                     { "false", false } })
    {
        const auto messages = parse ("true", value);
        ASSERT_TRUE (messages.has_value()) << value;
        EXPECT_EQ ((*messages)[0].isUpdate, on) << value;
        EXPECT_EQ ((*messages)[0].isImportant, on) << value;
        // The success field follows the same rules as the flags. A value that reads as off rejects
        // the whole answer, even though its list is well formed.
        EXPECT_EQ (parse (value, "0").has_value(), on) << "success " << value;
    }
}

TEST (ServerMessages, AnInvalidAnswerGivesNothing)
{
    // A parser that calls itself for each bracket could run out of stack on this text, so it has
    // to be refused before that depth is reached.
    const auto deep = std::string (500000, '[') + std::string (500000, ']');
    // The title alone is as long as the limit, so the text around it takes the answer over. It is
    // valid JSON, and only its size rules it out.
    const auto huge =
        R"({"success": true, "messages": [{"title": ")" + std::string (maxServerResponseBytes, 'x') + R"("}]})";

    for (const auto& [answer, logLine] : { std::pair<std::string, const char*> { "garbage", "Invalid JSON response" },
                                           { "[1, 2]", "Invalid JSON response" },
                                           { deep, "Invalid JSON response" },
                                           { huge, "Response too large" },
                                           { R"({"success": false, "messages": []})", "success=false" },
                                           { R"({"messages": []})", "success=false" },
                                           { R"({"success": true})", "No messages array" },
                                           { R"({"success": true, "messages": {}})", "No messages array" } })
    {
        // A new capture for each answer keeps a log line of an earlier round from satisfying this
        // one.
        LogCapture log;
        EXPECT_FALSE (parseServerMessages (answer).has_value()) << answer.substr (0, 40);
        EXPECT_TRUE (log.contains (logLine)) << answer.substr (0, 40) << " " << logLine;
    }

    // An empty list is a valid answer and differs from no value, which stands for an answer that
    // could not be used.
    EXPECT_TRUE (parseServerMessages (R"({"success": true, "messages": []})").has_value());
}

TEST (ServerMessages, TheLineShowsEveryTitledNotice)
{
    auto first = notice ("a", 0, false, "Hello");
    first.content = "Hello world";
    auto second = notice ("b", 0, false, "News");
    second.content = "Version 2";
    const auto untitled = notice ("c", 0, false, "");

    // A content that holds its title is dropped, as in "Hello world", and other content follows
    // the title after a colon. The untitled notice leaves no empty place between the separators.
    EXPECT_EQ (serverMessageText ({ first, untitled, second }), "[Server] Hello | [Server] News: Version 2");
    EXPECT_EQ (serverMessageText ({}), "");

    // Whether the content holds the title, where a start of the title comes back inside it.
    for (const auto& [title, content, shown] : { std::tuple { "aab", "aaab", "[Server] aab" },
                                                 { "abab", "abaabab!", "[Server] abab" },
                                                 { "abab", "abaab", "[Server] abab: abaab" },
                                                 { "é", "café", "[Server] é" },
                                                 { "e", "café", "[Server] e: café" } })
    {
        // In "aaab" the search for "aab" fails at the third letter and must start again at the
        // second, not after the letters already matched. The title and content are set here with
        // fromUTF8 because notice() builds a String from a plain char pointer, which JUCE expects
        // to be ASCII.
        auto message = notice ("a", 0, false, "");
        message.title = juce::String::fromUTF8 (title);
        message.content = juce::String::fromUTF8 (content);
        EXPECT_EQ (serverMessageText ({ message }), juce::String::fromUTF8 (shown)) << title << " in " << content;
    }
}

TEST (ServerMessages, TheLineAndThePopupKeepANoticeWithinBounds)
{
    const auto ellipsis = juce::String::charToString (0x2026);
    auto huge = notice ("a", 0, false, "Big");
    huge.content = juce::String::repeatedString ("word ", 10000);

    const auto one = serverMessageText ({ huge });
    // The ellipsis counts towards the bound, so a cut notice is exactly as long as allowed, not
    // one character longer.
    EXPECT_EQ (one.length(), maxNoticeCharacters);
    EXPECT_TRUE (one.startsWith ("[Server] Big: word word"));
    EXPECT_TRUE (one.endsWith (ellipsis));

    // Each notice is cut first and the joined line is then cut again at its own bound.
    const auto all = serverMessageText (ServerMessages (10, huge));
    EXPECT_EQ (all.length(), maxNoticeLineCharacters);
    EXPECT_TRUE (all.endsWith (ellipsis));

    // In a popup, the content is cut by itself, and a link that would have to be cut is left out.
    huge.link = "https://example.org/" + juce::String::repeatedString ("x", maxPopupCharacters);
    const auto popup = popupFor (huge);
    // The title and the blank line come on top of the bound, which applies to the content alone.
    EXPECT_EQ (popup.message.length(), juce::String ("Big\n\n").length() + maxPopupCharacters);
    EXPECT_TRUE (popup.message.endsWith (ellipsis));
    EXPECT_FALSE (popup.link.contains ("http"));

    // A notice at the bound is left whole.
    huge.content = juce::String::repeatedString ("x", maxNoticeCharacters - juce::String ("[Server] Big: ").length());
    // The prefix "[Server] Big: " is 14 characters and counts towards the bound. The content fills
    // the rest exactly, so one more character would bring the ellipsis.
    EXPECT_EQ (serverMessageText ({ huge }), "[Server] Big: " + huge.content);
}

TEST (ServerMessages, APopupShowsOnlyAnHttpLink)
{
    auto message = notice ("a", 0, true, "Hello");
    message.content = "Body";

    for (const auto& [link, shown] : { std::pair { "https://example.org/x", true },
                                       { "http://example.org", true },
                                       { "javascript:alert('http')", false },
                                       { "file:///etc/passwd", false },
                                       { "", false } })
    {
        message.link = link;
        const auto popup = popupFor (message);
        EXPECT_EQ (popup.message, "Hello\n\nBody");
        // A line break in the link text marks that an address was added. The script link contains
        // "http" in its middle, so what counts is how the link begins.
        EXPECT_EQ (popup.link.contains ("\n"), shown) << link;
    }

    EXPECT_TRUE (popupFor (message).title.contains ("Important Notice"));
}

TEST (ServerMessages, ThePopupRuleShowsTheMostImportantOnceADay)
{
    const TemporaryFolder folder;
    SettingsFile settings (folder / "settings.xml", 100000);
    const auto now = juce::Time::currentTimeMillis();
    const ServerMessages messages { notice ("top", 9, true), notice ("plain", 5, false), notice ("low", 1, true) };

    for (const auto& [lastBatch, shownIds, popup] : { std::tuple { now - 23 * hour, "x,", "" },
                                                      { now - 25 * hour, "top,low,", "" },
                                                      { now - 25 * hour, "top,", "top" },
                                                      { juce::int64 { 0 }, "", "top" } })
    {
        settings.setValue ("GlobalLastMessageCheckTime", lastBatch);
        settings.setValue ("GlobalMessagePopupShown", juce::String (shownIds));

        // After 23 hours nothing shows, even though the recorded ids are different. After 25 hours
        // the list "top,low," is already recorded and stays silent, while a record of "top," alone
        // differs from it and brings "top" up again. "plain" is not important, so it is neither
        // shown nor recorded.
        const auto shown = takeServerMessagePopup (messages, settings, now);
        EXPECT_EQ (shown.has_value() ? shown->id : "", juce::String (popup)) << shownIds;

        if (shown.has_value())
        {
            EXPECT_EQ (settings.getValue ("GlobalMessagePopupShown"), "top,low,");
            EXPECT_EQ (settings.getValue ("GlobalLastMessageCheckTime").getLargeIntValue(), now);
        }
    }

    // A list without such notices shows nothing, but is recorded.
    settings.setValue ("GlobalLastMessageCheckTime", "0");
    // The ids "top,low," left by the last round are overwritten with an empty list, although no
    // popup comes up.
    EXPECT_FALSE (takeServerMessagePopup ({ notice ("plain", 5, false) }, settings, now).has_value());
    EXPECT_EQ (settings.getValue ("GlobalMessagePopupShown"), "");
}

} // namespace
} // namespace fendracor
