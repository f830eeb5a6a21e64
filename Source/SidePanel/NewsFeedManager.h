#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The notices behind the side panel's news block. It reads a feed that is built into the plug-in, at start, every
    30 minutes and when asked, and tells the panel of the items that are new. It never goes to the network.
    Message thread.
*/
class NewsFeedManager : public juce::Component, private juce::Timer
{
public:
    struct NewsItem
    {
        juce::String title, description, pubDate, link;
        bool isUpdate = false, isImportant = false, isNew = false;
    };

    /** Reads the built-in feed once, before anybody listens. */
    NewsFeedManager();
    ~NewsFeedManager() override;

    /** One reading of an RSS 2.0 text: replaces the items, and calls onNewItem for each new one. */
    void parseFeed (const juce::String& text);

    /** Reads the built-in feed again. */
    void refresh();

    /** Fills the item from the text between an item's tags. True if it has a title. */
    static bool parseItem (const juce::String& itemText, NewsItem& item);

    /** Hands the two newest items, newest first, to onNewItem; without any, a welcome to onMessage. */
    void deliverNews();

    static const juce::String& getBuiltInFeed();

    /** The last reading's items in the feed's order, so the newest is last. */
    std::vector<NewsItem> items;

    std::function<void (const NewsItem&)> onNewItem;
    std::function<void (const juce::String& title, const juce::String& message, const juce::String& link)> onMessage;

    /** Where the maker publishes the feed. Kept for reference: nothing fetches it. */
    const juce::String feedAddress;

    static constexpr int checkIntervalMinutes = 30;

private:
    void timerCallback() override { refresh(); }

    std::optional<juce::Time> lastReading;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewsFeedManager)
};

/** The time of an RSS 2.0 date such as "Fri, 20 Sep 2025 22:30:00 GMT", or nothing if it cannot be read. */
std::optional<juce::Time> parseRssDate (const juce::String& text);

} // namespace fendracor
