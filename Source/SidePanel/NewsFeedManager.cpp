/*
 * Turns RSS text into a list of notices and passes them to listeners. The constructor and the
 * timer go through refresh() to parseFeed(), which splits the text into items line by line, has
 * parseItem() fill the fields and parseRssDate() read the date, and then replaces the items and
 * the time of the last reading. The constructor reads before a callback can be set, so an owner
 * sets its callbacks first and then calls deliverNews() to receive what that reading found.
 */
#include "SidePanel/NewsFeedManager.h"

#include "SidePanel/SitePages.h"

namespace fendracor
{
namespace
{

/** The text between the first opening and the first closing tag, trimmed; empty if either is missing. */
juce::String elementText (const juce::String& text, const juce::String& name)
{
    // Only a bare tag matches; one with attributes counts as missing.
    const auto opening = "<" + name + ">", closing = "</" + name + ">";
    const auto start = text.indexOf (opening), end = text.indexOf (closing);

    if (start < 0 || end < 0)
        return {};

    // If the closing tag stands before the opening one, the range runs backwards and the result is
    // empty.
    return text.substring (start + opening.length(), end).trim();
}

juce::String withoutCData (const juce::String& text)
{
    const auto start = text.indexOf ("<![CDATA["), end = text.indexOf ("]]>");

    if (start < 0 || end < 0)
        return text;

    // 9 is the length of the opening marker. Text outside the section is dropped, so
    // "a<![CDATA[b]]>c" gives "b".
    return text.substring (start + 9, end).trim();
}

juce::String withoutTags (juce::String text)
{
    // Each pass cuts one tag and searches from the start again: "a <b>c</b>" becomes "a c</b>",
    // then "a c". Tags go before entities are decoded, so an escaped "&lt;b&gt;" survives as
    // visible text.
    for (auto open = text.indexOfChar ('<'); open >= 0; open = text.indexOfChar ('<'))
    {
        const auto close = text.indexOfChar (open, '>');

        // An unclosed bracket stays in the text; without this break the loop would find it again
        // forever.
        if (close < 0)
            break;

        text = text.substring (0, open) + text.substring (close + 1);
    }

    // In this order, so that an escaped entity such as &amp;lt; comes out as "<".
    return text.replace ("&amp;", "&")
        .replace ("&lt;", "<")
        .replace ("&gt;", ">")
        .replace ("&quot;", "\"")
        .replace ("&#39;", "'")
        .replace ("&nbsp;", " ")
        .trim();
}

// The words must be in lower case too. A match may lie inside a longer word, so "new" is also
// found in "news".
bool containsAny (const juce::String& lowerCaseText, std::initializer_list<const char*> words)
{
    return std::ranges::any_of (words, [&] (const char* word) { return lowerCaseText.contains (word); });
}

} // namespace

std::optional<juce::Time> parseRssDate (const juce::String& text)
{
    // [Day, ] DD Mon YYYY HH:MM[:SS] zone, where zone is GMT, UT, Z or +HHMM / -HHMM.
    const auto withoutDay = text.containsChar (',') ? text.fromFirstOccurrenceOf (",", false, false) : text;
    auto tokens = juce::StringArray::fromTokens (withoutDay, " ", "");
    // The space after the comma, or a doubled one, leaves empty tokens that would shift every
    // field.
    tokens.removeEmptyStrings();

    if (tokens.size() < 4)
        return std::nullopt;

    static const juce::StringArray months { "jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec" };
    // The month is zero-based, as juce::Time expects, and -1 for an unknown name. Three letters
    // decide, so "September" reads as "Sep".
    const auto day = tokens[0].getIntValue(), month = months.indexOf (tokens[1].substring (0, 3).toLowerCase());
    const auto year = tokens[2].getIntValue();
    auto clock = juce::StringArray::fromTokens (tokens[3], ":", "");

    if (! tokens[0].containsOnly ("0123456789") || day < 1 || day > 31 || month < 0 || year < 1970
        || ! tokens[2].containsOnly ("0123456789") || clock.size() < 2 || clock.size() > 3)
        return std::nullopt;

    const auto hours = clock[0].getIntValue(), minutes = clock[1].getIntValue();
    const auto seconds = clock.size() > 2 ? clock[2].getIntValue() : 0;

    // With digits and colons only, no part can be negative, so upper bounds are enough. A second
    // of 60 passes, as in a leap second.
    if (! tokens[3].containsOnly ("0123456789:") || hours > 23 || minutes > 59 || seconds > 60)
        return std::nullopt;

    int offsetMinutes = 0;
    // StringArray returns an empty string past its end, so a date without a zone takes neither
    // branch below and counts as UTC.
    const auto zone = tokens[4].toUpperCase();

    if (zone.length() == 5 && (zone[0] == '+' || zone[0] == '-') && zone.substring (1).containsOnly ("0123456789"))
    {
        // "+0530" gives 530, then 5 * 60 + 30 = 330 minutes; "-0500" gives -300.
        const auto value = zone.substring (1).getIntValue();
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (value / 100 * 60 + value % 100);
    }
    else if (zone.isNotEmpty() && zone != "GMT" && zone != "UT" && zone != "UTC" && zone != "Z")
    {
        return std::nullopt;
    }

    // The clock time is first taken as if it were UTC, then the offset is subtracted: 12:00 +0530
    // becomes 06:30 UTC, and 12:00 -0500 becomes 17:00.
    const juce::Time local (year, month, day, hours, minutes, seconds, 0, false);
    return juce::Time (local.toMilliseconds() - (juce::int64) offsetMinutes * 60000);
}

NewsFeedManager::NewsFeedManager() : feedAddress (SitePages::page (SitePages::noticeFeedPath))
{
    startTimer (checkIntervalMinutes * 60 * 1000);
    refresh();
}

NewsFeedManager::~NewsFeedManager()
{
    stopTimer();
}

void NewsFeedManager::refresh()
{
    parseFeed (getBuiltInFeed());
}

void NewsFeedManager::parseFeed (const juce::String& text)
{
    std::vector<NewsItem> readItems;
    // Without a value the loop is outside an item; an empty string means that one has just opened.
    std::optional<juce::String> openItem;

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        // The item tags need lines of their own, since other text on those lines is dropped. A
        // second opening tag before a closing one discards what was gathered so far.
        if (line.contains ("<item>"))
        {
            openItem = juce::String();
        }
        else if (line.contains ("</item>"))
        {
            NewsItem item;

            if (openItem.has_value() && openItem->isNotEmpty() && parseItem (*openItem, item))
            {
                // A date that cannot be read is new only at the first reading.
                const auto published = parseRssDate (item.pubDate);
                item.isNew = ! lastReading.has_value() || (published.has_value() && *published > *lastReading);
                readItems.push_back (std::move (item));
            }

            openItem.reset();
        }
        else if (openItem.has_value())
        {
            *openItem << line << "\n";
        }
    }

    // Both are replaced only after the loop, so each item has been compared with the time of the
    // previous reading.
    items = std::move (readItems);
    lastReading = juce::Time::getCurrentTime();

    // Goes over a copy, with the new state already in place, so a callback that reads the feed
    // again does not replace the list under this loop.
    if (onNewItem != nullptr)
        for (const auto& item : std::vector (items))
            if (item.isNew)
                onNewItem (item);
}

bool NewsFeedManager::parseItem (const juce::String& itemText, NewsItem& item)
{
    // The fields are filled even if the result is false. Link and date are taken as they stand, so
    // a CDATA section would remain in them.
    item.title = withoutCData (elementText (itemText, "title"));
    item.description = withoutTags (withoutCData (elementText (itemText, "description")));
    item.link = elementText (itemText, "link");
    item.pubDate = elementText (itemText, "pubDate");

    const auto title = item.title.toLowerCase(), description = item.description.toLowerCase();
    item.isUpdate = containsAny (title, { "update", "new" }) || containsAny (description, { "update", "new" });
    item.isImportant =
        containsAny (title, { "important", "urgent" }) || containsAny (description, { "important", "urgent" });

    return item.title.isNotEmpty();
}

void NewsFeedManager::deliverNews()
{
    // Delivery does not look at isNew, so calling this again hands over the same items again.
    if (items.empty())
    {
        juce::NullCheckedInvocation::invoke (onMessage, juce::String::fromUTF8 ("\xf0\x9f\x93\xa2 Fendracor Updates"),
                                             "Welcome to Fendracor! Check our forum for the latest news and tutorials.",
                                             "Visit our forum: " + SitePages::page (SitePages::noticeForumPath));
        return;
    }

    // Copies, since a callback may read the feed again.
    const auto newest = items.back();
    // The size test also keeps the unsigned subtraction from wrapping round with a single item.
    const auto second = items.size() > 1 ? std::optional (items[items.size() - 2]) : std::nullopt;

    juce::NullCheckedInvocation::invoke (onNewItem, newest);

    if (second.has_value())
        juce::NullCheckedInvocation::invoke (onNewItem, *second);
}

const juce::String& NewsFeedManager::getBuiltInFeed()
{
    // Built on the first call and kept, so the returned reference stays valid. The item tags have
    // their own lines, as parseFeed() needs; further items belong in order of age, the newest
    // last.
    static const juce::String feed = []
    {
        const auto forum = SitePages::page (SitePages::noticeForumPath);
        return juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<rss version=\"2.0\">\n"
                             "<channel>\n"
                             "<title>Fendracor Notice</title>\n"
                             "<link>")
               + forum
               + "</link>\n"
                 "<description>Fendracor plugin updates and announcements</description>\n"
                 "<item>\n"
                 "<title>Welcome! New Update Available</title>\n"
                 "<description><![CDATA[Fendracor v1.0.2 has been released with new features and improvements. "
                 "Check out the latest updates and enhancements to the plugin.]]></description>\n"
                 "<link>"
               + forum
               + "</link>\n"
                 "<pubDate>Fri, 20 Sep 2025 22:30:00 GMT</pubDate>\n"
                 "</item>\n"
                 "</channel>\n"
                 "</rss>\n";
    }();

    return feed;
}

} // namespace fendracor
