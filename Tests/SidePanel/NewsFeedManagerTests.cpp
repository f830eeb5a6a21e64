/*
 * Feeds hand-made RSS text to NewsFeedManager and checks the items, flags, dates and callbacks
 * that come out, then checks how NewsSection shows them. The two helpers build the text that the
 * tests share: one makes the inside of an item, the other wraps items into a feed. A feed object
 * already holds items when it is built, so several tests parse their own text first and clear what
 * was announced before they look at the next step.
 */
#include "Harness/Harness.h"
#include "SidePanel/NewsFeedManager.h"
#include "SidePanel/NewsSection.h"
#include "SidePanel/PanelRig.h"

namespace fendracor
{
namespace
{

// Each item tag gets a line of its own, because the reader passes over an item written on a single
// line.
juce::String feedOf (std::initializer_list<juce::String> items)
{
    juce::String text ("<rss version=\"2.0\">\n<channel>\n");

    for (const auto& item : items)
        text << "<item>\n" << item << "\n</item>\n";

    return text + "</channel>\n</rss>\n";
}

// The default date is the one the built-in feed carries, so an item made without a date is not
// newer than what a fresh feed has already read.
juce::String itemText (const juce::String& title, const juce::String& description,
                       const juce::String& date = "Fri, 20 Sep 2025 22:30:00 GMT")
{
    return "<title>" + title + "</title>\n<description>" + description + "</description>\n<pubDate>" + date
           + "</pubDate>\n<link>https://example.org/" + title + "</link>";
}

TEST (NewsFeed, TheBuiltInFeedHoldsOneUpdate)
{
    NewsFeedManager feed;
    ASSERT_EQ (feed.items.size(), 1u);

    const auto& item = feed.items.front();
    EXPECT_EQ (item.title, "Welcome! New Update Available");
    EXPECT_TRUE (item.description.startsWith ("Fendracor v1.0.2 has been released"));
    EXPECT_FALSE (item.description.contains ("CDATA"));
    EXPECT_EQ (item.pubDate, "Fri, 20 Sep 2025 22:30:00 GMT");
    EXPECT_TRUE (item.isUpdate);
    EXPECT_FALSE (item.isImportant);
    EXPECT_TRUE (item.isNew) << "at the first reading";
}

TEST (NewsFeed, ASecondReadingReplacesTheItemsAndFindsOnlyWhatIsNewer)
{
    NewsFeedManager feed;
    std::vector<juce::String> announced;
    feed.onNewItem = [&] (const NewsFeedManager::NewsItem& item) { announced.push_back (item.title); };

    // The same feed is read again. Its item has the same date as before, so it loses its new mark
    // and is not announced, and the list is replaced rather than added to.
    feed.refresh();
    EXPECT_EQ (feed.items.size(), 1u);
    EXPECT_FALSE (feed.items.front().isNew);
    EXPECT_TRUE (announced.empty());

    // The text is local time but is labelled +0000 below, which shifts it by the local offset. A
    // full day ahead outweighs that: at twelve hours behind UTC the date is still twelve hours in
    // the future.
    const auto tomorrow = (juce::Time::getCurrentTime() + juce::RelativeTime::days (1)).formatted ("%d %b %Y %H:%M:%S");
    feed.parseFeed (feedOf ({ itemText ("Old", "a"), itemText ("Soon", "b", "Mon, " + tomorrow + " +0000"),
                              itemText ("Undated", "c", "whenever") }));

    EXPECT_EQ (announced, (std::vector<juce::String> { "Soon" })) << "a date that cannot be read is not new";
}

TEST (NewsFeed, ItemsAreReadWithTheirTagsAndEntitiesTakenOut)
{
    // In the first case &amp;lt; is decoded twice, to &lt; and then to <. That sign must survive,
    // so tags have to go before entities are decoded, or "< b, <b>" could be taken for a tag. The
    // second case keeps a < that no > closes. In the last two, parseItem returns false yet has
    // already filled in the description, so a caller must go by the result and not by the fields.
    const struct
    {
        juce::String text, title, description;
        bool read, update, important;
    } cases[] {
        { itemText ("T", "a &amp;lt; b, <b>bold</b>"), "T", "a < b, bold", true, false, false },
        { itemText ("T", "a < b and the rest"), "T", "a < b and the rest", true, false, false },
        { itemText ("T", "<![CDATA[  x &quot;y&quot; &#39;z&#39;&nbsp;]]>"), "T", "x \"y\" 'z'", true, false, false },
        { itemText ("<![CDATA[Urgent fix]]>", "renewal"), "Urgent fix", "renewal", true, true, true },
        { itemText ("", "no title"), "", "no title", false, false, false },
        { "<description>only</description>", "", "only", false, false, false },
    };

    for (const auto& c : cases)
    {
        NewsFeedManager::NewsItem item;
        EXPECT_EQ (NewsFeedManager::parseItem (c.text, item), c.read) << c.text;
        EXPECT_EQ (item.title, c.title) << c.text;
        EXPECT_EQ (item.description, c.description) << c.text;
        EXPECT_EQ (item.isUpdate, c.update) << c.text;
        EXPECT_EQ (item.isImportant, c.important) << c.text;
    }

    NewsFeedManager feed;
    feed.parseFeed (feedOf ({ itemText ("", "x"), itemText ("Kept", "y") }) + "<item><title>Inline</title></item>\n");
    ASSERT_EQ (feed.items.size(), 1u) << "an item without a title, or on one line, is not read";
    EXPECT_EQ (feed.items.front().title, "Kept");
}

TEST (NewsFeed, DeliversTheTwoNewestOrAWelcome)
{
    NewsFeedManager feed;
    std::vector<juce::String> delivered;
    int messages = 0;
    feed.onNewItem = [&] (const NewsFeedManager::NewsItem& item) { delivered.push_back (item.title); };
    feed.onMessage = [&] (const juce::String& title, const juce::String& message, const juce::String& link)
    {
        ++messages;
        EXPECT_TRUE (title.endsWith ("Fendracor Updates"));
        EXPECT_EQ (message, "Welcome to Fendracor! Check our forum for the latest news and tutorials.");
        EXPECT_TRUE (link.startsWith ("Visit our forum: "));
    };

    feed.parseFeed (feedOf ({ itemText ("One", ""), itemText ("Two", ""), itemText ("Three", "") }));
    // Parsing can announce items too, so the list is emptied to leave only what deliverNews()
    // passes on.
    delivered.clear();
    feed.deliverNews();
    // All three items have the same date, and the later place in the feed counts as newer: "Three"
    // comes before "Two", and "One" is left out.
    EXPECT_EQ (delivered, (std::vector<juce::String> { "Three", "Two" }));
    EXPECT_EQ (messages, 0);

    // Text without a complete item still replaces the old list, with an empty one, and that is
    // what brings the welcome message.
    feed.parseFeed ("not a feed at all <item>");
    delivered.clear();
    feed.deliverNews();
    EXPECT_TRUE (delivered.empty());
    EXPECT_EQ (messages, 1);
}

TEST (NewsFeed, ReadsTheDatesOfRss)
{
    // juce::Time counts months from 0, hence month - 1. The last argument, false, makes it read
    // the fields as UTC, so the result does not depend on the machine's time zone.
    const auto utc = [] (int year, int month, int day, int hours, int minutes, int seconds)
    { return juce::Time (year, month - 1, day, hours, minutes, seconds, 0, false); };

    EXPECT_EQ (parseRssDate ("Fri, 20 Sep 2025 22:30:00 GMT"), utc (2025, 9, 20, 22, 30, 0));
    // The offset is subtracted to get UTC: 22:30 at +0200 is 20:30, and 00:00 at -0130 is 01:30.
    // The weekday and the seconds may both be absent.
    EXPECT_EQ (parseRssDate ("20 Sep 2025 22:30 +0200"), utc (2025, 9, 20, 20, 30, 0));
    EXPECT_EQ (parseRssDate ("Sat, 1 Mar 2025 00:00:00 -0130"), utc (2025, 3, 1, 1, 30, 0));

    // A day or hour out of range, an unknown month or zone and a missing time each give no value,
    // rather than a date near to it.
    for (const auto* text : { "", "yesterday", "Fri, 32 Sep 2025 22:30:00 GMT", "Fri, 20 Foo 2025 22:30:00 GMT",
                              "Fri, 20 Sep 2025 25:30:00 GMT", "Fri, 20 Sep 2025 22:30:00 Mars", "20 Sep 2025" })
        EXPECT_FALSE (parseRssDate (text).has_value()) << text;
}

TEST (NewsSection, ShowsTheNewestItemCutAfter100Characters)
{
    NewsSection section;
    const auto& title = childNamed<juce::Label> (section, "newsTitleLabel");
    const auto& body = childNamed<juce::Label> (section, "newsBodyLabel");
    const auto megaphone = juce::String::fromUTF8 ("\xf0\x9f\x93\xa2 ");

    EXPECT_EQ (title.getText(), megaphone + "Welcome! New Update Available");

    // This character takes three bytes in UTF-8. The cut at 100 must therefore count characters,
    // here 300 bytes, and must not split one of them.
    const auto korean = juce::String::fromUTF8 ("가");
    const struct
    {
        juce::String description, shown;
    } cases[] {
        { juce::String::repeatedString ("a", 100), juce::String::repeatedString ("a", 100) },
        { juce::String::repeatedString ("a", 101), juce::String::repeatedString ("a", 100) + "..." },
        { juce::String::repeatedString (korean, 101), juce::String::repeatedString (korean, 100) + "..." },
    };

    for (const auto& c : cases)
    {
        section.getFeed().parseFeed (feedOf ({ itemText ("Older", "x"), itemText ("Newest", c.description) }));
        section.updateNewsDisplay();
        EXPECT_EQ (title.getText(), megaphone + "Newest");
        EXPECT_EQ (body.getText(), c.shown);
    }

    section.getFeed().parseFeed ({});
    section.updateNewsDisplay();
    EXPECT_EQ (title.getText(), megaphone + "Fendracor News");
    EXPECT_EQ (body.getText(), "No news available");
}

} // namespace
} // namespace fendracor
