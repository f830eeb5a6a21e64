/*
 * Opens the maker's pages, taking the base address for both from the global settings at the moment
 * of the call. A site that does not open is logged with its address; the licence page ignores
 * openWebAddress's result.
 */
#include "Editor/Parts/MakerSite.h"

#include "Settings/GlobalSettings.h"
#include "Support/Guard.h"
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

const juce::String& siteAddress()
{
    return GlobalSettings::getInstance().globalSiteAddress;
}

} // namespace

void MakerSite::openMakerSite()
{
    if (! openWebAddress (siteAddress()))
        juce::Logger::writeToLog ("Could not open QUENTARO LAB website. Please visit: " + siteAddress());
}

void MakerSite::showCopyrightPopup()
{
    guarded ({ "PluginEditor::showCopyrightPopup error: ", "PluginEditor::showCopyrightPopup unknown error" },
             [] { openWebAddress (pageOnSite (siteAddress(), "/end-user-license-agreement-eula/")); });
}

} // namespace fendracor
