#pragma once

#include "Settings/GlobalSettings.h"
#include "Support/WebLinks.h"

// The maker's pages that the side panel links to. While the site has no address they are empty, and opening one
// does nothing. Message thread.

namespace fendracor::SitePages
{

inline constexpr auto manualPath = "/fendracor-manual/", forumPath = "/forums/forum/fendracor/",
                      noticeForumPath = "/forums/forum/fendracor/fendracor-notice/",
                      noticeFeedPath = "/forums/forum/fendracor/fendracor-notice/feed/";

inline juce::String page (const char* path)
{
    return pageOnSite (GlobalSettings::getInstance().globalSiteAddress, path);
}

inline void open (const char* path)
{
    openWebAddress (page (path));
}

} // namespace fendracor::SitePages
