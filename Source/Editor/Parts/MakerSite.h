#pragma once

namespace fendracor
{

/** The maker's web pages that the window opens: the site, from a click on the maker's name, and the licence
    agreement, from Ctrl+Shift+C. While the settings name no site, nothing opens. Message thread.
*/
struct MakerSite
{
    static void openMakerSite();
    static void showCopyrightPopup();
};

} // namespace fendracor
