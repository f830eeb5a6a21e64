#pragma once

#include "Editor/Parts/EditorDialogs.h"
#include "Editor/Parts/NoticeBar.h"
#include "SidePanel/Notices/ServerMessageFetcher.h"

namespace fendracor
{

/** The maker's notices in one editor: fetched when it opens and every 1800 refresh ticks of all editors, shown in
    the notice line, and, by the popup rule that all instances share, in a dialog. Nothing is fetched while the
    settings name no site. Message thread.
*/
class ServerNotices
{
public:
    ServerNotices (NoticeBar& noticeLine, EditorDialogs& editorDialogs);
    ~ServerNotices();

    /** Starts a fetch from the site in the settings, unless one runs. */
    void startServerMessageFetch();

    /** Each refresh tick. */
    void countTick();

    /** Cancels a fetch, and returns once its thread has ended. */
    void stop() { fetcher.stop(); }

    /** A fetched list: stored, shown, and given to the popup rule. */
    void takeMessages (ServerMessages messages);

    bool isFetching() const { return fetcher.isFetching(); }

private:
    NoticeBar& noticeBar;
    EditorDialogs& dialogs;
    ServerMessages serverMessages; ///< The last valid list, highest priority first
    ServerMessageFetcher fetcher;

    JUCE_DECLARE_NON_COPYABLE (ServerNotices)
};

} // namespace fendracor
