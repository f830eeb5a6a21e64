/*
 * Runs damaged server answers through the notice parser and then the popup rule, and checks what
 * each of them hands on. In the first test, an answer that still parses is checked for the order,
 * text and links of its notices. It then meets a settings file whose popup record is itself
 * damaged in every other round. The second test uses fixed numbers at the limits instead of random
 * damage, so that exact results can be named.
 */
#include "Harness/Harness.h"
#include "Robustness/Mutator.h"
#include "SidePanel/Notices/ServerMessage.h"
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

// An answer with every member that a notice reads, in the types that servers send them in.
constexpr std::string_view answer = R"({"success": true, "messages": [
  {"id": "m1", "title": "Version 1.1", "content": "Fendracor 1.1 is out", "link": "https://example.com/download",
   "date": "2026-01-02", "isUpdate": true, "isImportant": false, "priority": 10},
  {"id": 7, "title": "Tip", "content": "Hold Shift to fine-tune", "link": "http://example.org/tips",
   "date": "", "isUpdate": "0", "isImportant": "true", "priority": "3"},
  {"id": "m3", "title": "Survey", "content": "Survey", "isImportant": 1, "priority": 2.5}
]})";

// The keys of the popup rule, as an earlier run left them.
constexpr std::string_view settingsDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="GlobalLastMessageCheckTime" val="1767225600000"/>
  <VALUE name="GlobalMessagePopupShown" val="m1,7,"/>
</PROPERTIES>
)";

TEST (NoticeMutations, ADamagedAnswerGivesSortedNoticesAndSafePopups)
{
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder / "settings";
    const auto now = juce::Time::currentTimeMillis();
    Mutator mutate (2718);
    auto numParsed = 0;

    // All damage comes from one sequence, so a failing round can be replayed only by running the
    // rounds before it.
    for (int round = 0; round < 2000; ++round)
    {
        const auto damaged = mutate (std::string (answer));
        const auto messages = parseServerMessages (damaged);

        // Refusing an answer is a correct outcome, so such a round ends here and draws no damage
        // for the settings.
        if (! messages.has_value())
            continue;

        ++numParsed;
        // Highest priority first; std::greater lets equal priorities stand next to each other.
        ASSERT_TRUE (std::ranges::is_sorted (*messages, std::greater(), &ServerMessage::priority)) << damaged;
        std::ignore = serverMessageText (*messages);

        for (const auto& message : *messages)
        {
            // The address is what follows the first line break. Without a line break JUCE returns
            // an empty string, which passes as no link.
            const auto link = popupFor (message).link.fromFirstOccurrenceOf ("\n", false, false);
            ASSERT_TRUE (link.isEmpty() || isWebAddress (link)) << link;
        }

        // Each instance keeps the rule's record in the settings file, which another damage may have hit.
        const std::string record (settingsDocument);
        const auto settingsText = round % 2 == 0 ? mutate (record) : record;
        ASSERT_TRUE (file.replaceWithData (settingsText.data(), settingsText.size()));
        juce::String recorded;

        {
            // The block destroys this instance before the file is opened again for the comparison.
            SettingsFile settings (file, 100000);

            if (const auto popup = takeServerMessagePopup (*messages, settings, now))
            {
                ASSERT_TRUE (popup->wantsPopup());
                ASSERT_EQ (popup->id, std::ranges::find_if (*messages, &ServerMessage::wantsPopup)->id);
            }

            recorded = settings.getValue ("GlobalMessagePopupShown");
        }

        // Whatever the server named its notices, the file still reads back as written.
        ASSERT_EQ (SettingsFile (file, 100000).getValue ("GlobalMessagePopupShown"), recorded) << damaged;
    }

    EXPECT_GT (numParsed, 500) << "most damage must get past the parser to the notices";
}

TEST (NoticeMutations, NumbersAtTheEdgesGiveLimitedPrioritiesAndTimes)
{
    const LogCapture log;
    const auto messages = parseServerMessages (R"({"success": true, "messages": [
        {"id": "a", "priority": "-2147483648", "isImportant": true}, {"id": "b", "priority": "99999999999"},
        {"id": "c", "priority": "12 dB"}, {"id": "d", "priority": -2147483649}]})");

    ASSERT_TRUE (messages.has_value());
    std::vector<std::pair<juce::String, int>> priorities;

    for (const auto& message : *messages)
        priorities.emplace_back (message.id, message.priority);

    using Limits = std::numeric_limits<int>;
    // Numbers beyond int stop at its limits: 99999999999 becomes 2147483647 and -2147483649
    // becomes -2147483648. The text "12 dB" gives its leading 12. Notices a and d tie at the
    // lowest value and keep the order they had in the answer.
    EXPECT_THAT (priorities, testing::ElementsAre (std::pair (juce::String ("b"), Limits::max()),
                                                   std::pair (juce::String ("c"), 12),
                                                   std::pair (juce::String ("a"), Limits::min()),
                                                   std::pair (juce::String ("d"), Limits::min())));

    // A record that lies far ahead holds the popup back; one far behind, or none that reads, lets it show.
    const TemporaryFolder folder;
    const auto now = juce::Time::currentTimeMillis();

    // For the lowest 64-bit value, now minus the record does not fit in 64 bits. An age that
    // wrapped round to a negative number would hold that popup back and fail the row.
    for (const auto& [lastBatch, shows] : { std::pair { "9223372036854775807", false },
                                            { "-9223372036854775808", true },
                                            { "1e308", false },
                                            { "nan", true } })
    {
        // Each record gets a file named after it, so no row sees what an earlier one stored.
        SettingsFile settings (folder / lastBatch, 100000);
        settings.setValue ("GlobalLastMessageCheckTime", juce::String (lastBatch));
        EXPECT_EQ (takeServerMessagePopup (*messages, settings, now).has_value(), shows) << lastBatch;
    }
}

} // namespace
} // namespace fendracor
