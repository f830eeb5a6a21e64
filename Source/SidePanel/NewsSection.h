#pragma once

#include "Settings/LocalizedCaptions.h"
#include "SidePanel/NewsFeedManager.h"

namespace fendracor
{

/** The side panel's presets-and-news section: the newest notice of the built-in feed, with links to the notice
    forum and to a new reading. Its preset block is laid out but not shown, and does nothing. Message thread.
*/
class NewsSection : public juce::Component
{
public:
    NewsSection();

    /** Shows the newest item of the feed. */
    void updateNewsDisplay();

    void applyCaptions (const LocalizedCaptions& captions);

    NewsFeedManager& getFeed() { return newsFeedManager; }

    void resized() override;

private:
    // The preset block: never children, and without actions.
    juce::Label presetsLabel, presetStatusLabel;
    juce::TextEditor presetNameEditor;
    juce::TextButton loadButton, saveButton, updateButton, deleteButton;
    juce::TreeView presetListView;

    juce::Label newsTitleLabel, newsBodyLabel;
    juce::TextButton visitForumButton { "Visit Forum" }, refreshNewsButton { "Refresh" };

    NewsFeedManager newsFeedManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewsSection)
};

} // namespace fendracor
