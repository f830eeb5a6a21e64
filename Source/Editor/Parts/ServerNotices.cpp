/*
 * Fetched notices arrive in takeMessages() through the fetcher's callback, which stores them, puts
 * at most one in a dialog and then updates the notice line.
 */
#include "Editor/Parts/ServerNotices.h"

#include "Settings/GlobalSettings.h"

namespace fendracor
{

ServerNotices::ServerNotices (NoticeBar& noticeLine, EditorDialogs& editorDialogs)
    : noticeBar (noticeLine),
      dialogs (editorDialogs),
      fetcher ([this] (ServerMessages messages) { takeMessages (std::move (messages)); })
{
}

ServerNotices::~ServerNotices()
{
    // The fetcher's callback holds this, so its thread must end before the members go.
    fetcher.stop();
}

void ServerNotices::startServerMessageFetch()
{
    fetcher.startServerMessageFetch (serverMessagesEndpoint (GlobalSettings::getInstance().globalSiteAddress));
}

// The tick is counted before the fetcher is asked, so ticks during a running fetch count too.
void ServerNotices::countTick()
{
    // The timed fetch skips a busy fetcher quietly; only a fetch asked for at opening says it was skipped.
    if (countTickTowardsServerFetch() && ! fetcher.isFetching())
        startServerMessageFetch();
}

void ServerNotices::takeMessages (ServerMessages messages)
{
    serverMessages = std::move (messages);

    // Reads the member, as messages has been moved from.
    const auto popupMessage = takeServerMessagePopup (serverMessages, *GlobalSettings::getInstance().propertiesFile,
                                                      juce::Time::currentTimeMillis());

    if (popupMessage.has_value())
    {
        const auto popup = popupFor (*popupMessage);
        dialogs.showMessageDialogAsync (popup.title, popup.message, popup.link);
    }

    noticeBar.updateServerMessageText (serverMessages);
}

} // namespace fendracor
