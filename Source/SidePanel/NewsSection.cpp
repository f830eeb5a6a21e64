/*
 * Shows the newest notice in two labels and lets the user open the forum or read the feed again.
 * The feed has already made its first reading when the constructor body runs, so the constructor
 * sets the callbacks and then asks for delivery. Callbacks and the refresh button all end in
 * updateNewsDisplay(), which takes its text from the feed's own list and not from the callback
 * arguments.
 */
#include "SidePanel/NewsSection.h"

#include "SidePanel/PanelStyle.h"
#include "SidePanel/SitePages.h"

namespace fendracor
{
namespace
{

constexpr int maxBodyLength = 100;

// Decoded with fromUTF8() because juce::String's plain constructor expects ASCII. The trailing
// space separates it from the title that follows.
const juce::String& megaphone()
{
    static const auto text = juce::String::fromUTF8 ("\xf0\x9f\x93\xa2 ");
    return text;
}

void styleNewsLabel (juce::Label& label, juce::FontOptions font, juce::uint32 colour)
{
    label.setFont (font);
    label.setColour (juce::Label::textColourId, juce::Colour (colour));
    label.setJustificationType (juce::Justification::centredLeft);
}

} // namespace

NewsSection::NewsSection()
{
    newsTitleLabel.setName ("newsTitleLabel");
    newsBodyLabel.setName ("newsBodyLabel");
    newsTitleLabel.setText (megaphone() + "Fendracor News", juce::dontSendNotification);
    newsBodyLabel.setText ("Loading news...", juce::dontSendNotification);
    styleNewsLabel (newsTitleLabel, juce::FontOptions (12.0f, juce::Font::bold), 0xff90ee90);
    styleNewsLabel (newsBodyLabel, juce::FontOptions (10.0f), 0xff98fb98);
    PanelStyle::setPushButtonColour (visitForumButton, juce::Colour (0xff00008b));
    PanelStyle::setPushButtonColour (refreshNewsButton, juce::Colour (0xff006400));

    visitForumButton.onClick = [] { SitePages::open (SitePages::noticeForumPath); };
    refreshNewsButton.onClick = [this]
    {
        // A reading calls back only for new items, so the display is updated here in any case.
        newsFeedManager.refresh();
        updateNewsDisplay();
    };

    for (juce::Component* child : std::initializer_list<juce::Component*> { &newsTitleLabel, &newsBodyLabel,
                                                                            &visitForumButton, &refreshNewsButton })
        addAndMakeVisible (child);

    // The feed is declared after the labels and so destroyed before them; its callbacks cannot
    // reach labels that are gone.
    newsFeedManager.onMessage = [this] (const auto&, const auto&, const auto&) { updateNewsDisplay(); };
    newsFeedManager.onNewItem = [this] (const auto&) { updateNewsDisplay(); };
    newsFeedManager.deliverNews();
    updateNewsDisplay();
}

void NewsSection::updateNewsDisplay()
{
    const auto& items = newsFeedManager.items;

    if (items.empty())
    {
        newsTitleLabel.setText (megaphone() + "Fendracor News", juce::dontSendNotification);
        newsBodyLabel.setText ("No news available", juce::dontSendNotification);
        return;
    }

    const auto& newest = items.back();
    const auto& description = newest.description;

    newsTitleLabel.setText (megaphone() + newest.title, juce::dontSendNotification);
    // The dots come on top of the limit: 100 characters stay as they are, while 101 become 100
    // plus "...", 103 in all.
    newsBodyLabel.setText (description.length() <= maxBodyLength ? description
                                                                 : description.substring (0, maxBodyLength) + "...",
                           juce::dontSendNotification);
}

// Reaches the preset controls only; the news labels and buttons keep the texts set at
// construction.
void NewsSection::applyCaptions (const LocalizedCaptions& captions)
{
    presetsLabel.setText (captions[CaptionSlot::presets], juce::dontSendNotification);
    loadButton.setButtonText (captions[CaptionSlot::load]);
    saveButton.setButtonText (captions[CaptionSlot::save]);
    updateButton.setButtonText (captions[CaptionSlot::update]);
    deleteButton.setButtonText (captions[CaptionSlot::deletePreset]);
}

void NewsSection::resized()
{
    auto area = getLocalBounds();
    const auto width = area.getWidth();

    // Each block is cut from the top of what remains, so the order of these steps is the order on
    // screen. The preset rows take 30 + 25 + 30 + 20 = 105 pixels, and the news starts below them.
    presetsLabel.setBounds (area.removeFromTop (30));
    presetNameEditor.setBounds (area.removeFromTop (25).reduced (0, 5));

    auto presetButtons = area.removeFromTop (30);
    loadButton.setBounds (presetButtons.removeFromLeft (width / 3).reduced (2));
    saveButton.setBounds (presetButtons.removeFromLeft (width / 3).reduced (2));
    // Takes the remainder, so rounding leaves no gap: a width of 200 gives 66, 66 and 68 before
    // the margins.
    deleteButton.setBounds (presetButtons.reduced (2));
    presetStatusLabel.setBounds (area.removeFromTop (20));

    // The rows inside use 20 + 30 + 25 = 75 of the 80 pixels; the other 5 stay blank above the
    // list.
    auto news = area.removeFromTop (80);
    newsTitleLabel.setBounds (news.removeFromTop (20).reduced (5, 2));
    newsBodyLabel.setBounds (news.removeFromTop (30).reduced (5, 2));

    auto newsButtons = news.removeFromTop (25);
    visitForumButton.setBounds (newsButtons.removeFromLeft (width / 2).reduced (2));
    refreshNewsButton.setBounds (newsButtons.reduced (2));

    presetListView.setBounds (area);
}

} // namespace fendracor
