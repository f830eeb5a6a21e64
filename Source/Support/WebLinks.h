#pragma once

#include <juce_core/juce_core.h>

// The only way out to the system's browser. Addresses come from a settings file and from a server, so they
// are treated as hostile. Message thread.

namespace fendracor
{

/** True for an http or https address. */
bool isWebAddress (const juce::String& address);

/** A page on a site, or nothing while the site has no address. The path starts with a slash. */
juce::String pageOnSite (const juce::String& siteAddress, const juce::String& path);

/** Opens an http or https address in the browser. False for any other text, or if no browser could be started. */
bool openWebAddress (const juce::String& address);

/** What openWebAddress hands its checked address to. Tests put a recorder in its place. */
std::function<bool (const juce::String&)>& browserLauncher();

} // namespace fendracor
