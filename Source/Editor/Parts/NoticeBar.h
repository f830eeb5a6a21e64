#pragma once

#include "Editor/Parts/HintRegistry.h"
#include "Editor/Parts/ScrollingMessageLabel.h"
#include "Settings/Language.h"
#include "SidePanel/Notices/ServerMessage.h"

namespace fendracor
{

/** The right part of the top bar: the line of the maker's notices and the product's name. Message thread. */
class NoticeBar
{
public:
    NoticeBar();

    void addTo (juce::Component& editor, juce::MouseListener& makerNameListener);
    void layOut (int width);

    /** Shows every notice with a title. */
    void updateServerMessageText (const ServerMessages& messages);

    void registerHints (HintRegistry& hints, LanguageIndex language);

    ScrollingMessageLabel messageLabel;
    juce::Label statusLabel, makerNameLabel { {}, "QUENTARO LAB" }, productNameLabel { {}, "Fendracor" };

    JUCE_DECLARE_NON_COPYABLE (NoticeBar)
};

} // namespace fendracor
