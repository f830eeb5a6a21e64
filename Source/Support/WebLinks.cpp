/*
 * Lets an address reach the browser in two steps: isWebAddress admits only http and https, then
 * escapeUnsafeCharacters percent-encodes what is not on its list. The launcher is a replaceable
 * function, so both steps also run in front of a recorder.
 */
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

// On Linux JUCE passes the address to a shell inside double quotes, where $, `, \ and " would be obeyed.
juce::String escapeUnsafeCharacters (const juce::String& address)
{
    // The percent sign is kept, so that escapes already in an address are not encoded twice.
    constexpr std::string_view safe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@&+,;=%";
    juce::String escaped;

    for (const auto c : std::string_view (address.toRawUTF8()))
    {
        // Goes byte by byte: a space becomes %20, and é, two bytes in UTF-8, becomes %C3%A9.
        if (safe.find (c) != std::string_view::npos)
            escaped << c;
        else
            escaped << '%' << juce::String::toHexString (&c, 1).toUpperCase();
    }

    return escaped;
}

} // namespace

bool isWebAddress (const juce::String& address)
{
    return (address.startsWithIgnoreCase ("http://") || address.startsWithIgnoreCase ("https://"))
           && address.fromFirstOccurrenceOf ("://", false, false).trim().isNotEmpty();
}

juce::String pageOnSite (const juce::String& siteAddress, const juce::String& path)
{
    return siteAddress.isEmpty() ? juce::String() : siteAddress.trimCharactersAtEnd ("/") + path;
}

bool openWebAddress (const juce::String& address)
{
    return isWebAddress (address) && browserLauncher() (escapeUnsafeCharacters (address));
}

std::function<bool (const juce::String&)>& browserLauncher()
{
    // One static for the whole program: a launcher assigned through the reference stays for later
    // calls.
    static std::function<bool (const juce::String&)> launcher = [] (const juce::String& address)
    { return juce::URL::createWithoutParsing (address).launchInDefaultBrowser(); };

    return launcher;
}

} // namespace fendracor
