/*
 * Sets up and places the labels at the right of the top bar, and passes the notices to the
 * scrolling one. The constructor styles them, addTo shows all four, and layOut then hides two, so
 * a layout must follow addTo.
 */
#include "Editor/Parts/NoticeBar.h"

#include "Settings/LocalizedHints.h"

namespace fendracor
{

NoticeBar::NoticeBar()
{
    statusLabel.setColour (juce::Label::textColourId, juce::Colour (0xffffa500));
    statusLabel.setFont (juce::FontOptions (10.0f, juce::Font::bold));
    statusLabel.setJustificationType (juce::Justification::centred);

    for (auto* label : { &makerNameLabel, &productNameLabel })
    {
        label->setFont (juce::FontOptions ("Futura", 16.0f, juce::Font::bold));
        label->setColour (juce::Label::textColourId, juce::Colours::white);
    }

    makerNameLabel.setJustificationType (juce::Justification::centredLeft);
    makerNameLabel.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    productNameLabel.setJustificationType (juce::Justification::centredRight);
}

void NoticeBar::addTo (juce::Component& editor, juce::MouseListener& makerNameListener)
{
    // The cast gives the list a single pointer type, without which the loop's list could not be
    // deduced.
    for (auto* label : { &statusLabel, &makerNameLabel, &productNameLabel, static_cast<juce::Label*> (&messageLabel) })
        editor.addAndMakeVisible (*label);

    // The false limits the listener to the label itself, leaving out events from its children.
    makerNameLabel.addMouseListener (&makerNameListener, false);
    makerNameLabel.setInterceptsMouseClicks (true, false);
}

void NoticeBar::layOut (int width)
{
    productNameLabel.setBounds (width - 140, 10, 120, 20);
    // From ten pixels right of the "Default" button to ten pixels left of the product's name.
    constexpr int left = 470;
    // At a width of 1000 this gives 380 pixels, from 470 to 850, with the product's name starting
    // at 860. At 620 or less the width is held at zero, not negative.
    messageLabel.setBounds (left, 10, std::max (0, width - 140 - left - 10), 20);

    // Neither has a place in the bar.
    statusLabel.setVisible (false);
    makerNameLabel.setVisible (false);
}

void NoticeBar::updateServerMessageText (const ServerMessages& messages)
{
    messageLabel.setMessage (serverMessageText (messages));
    statusLabel.setVisible (false);
}

void NoticeBar::registerHints (HintRegistry& hints, LanguageIndex language)
{
    const auto texts = getLocalizedHints (language);

    hints.add (statusLabel, texts[HintSlot::messageDisplay]);
    hints.add (makerNameLabel, texts[HintSlot::makerName]);
    hints.add (productNameLabel, texts[HintSlot::productLogo]);
    hints.add (messageLabel, texts[HintSlot::systemMessages]);
}

} // namespace fendracor
