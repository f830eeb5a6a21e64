#pragma once

#include "Settings/SettingsFile.h"

#include <optional>
#include <string_view>
#include <vector>

// The maker's notices: what the server's answer holds, and the rules for showing it. Any thread, except where noted.

namespace fendracor
{

/** One notice of the server's list. */
struct ServerMessage
{
    juce::String id, title, content, link, date;
    bool isUpdate = false, isImportant = false;
    int priority = 0;

    bool wantsPopup() const { return isUpdate || isImportant; }
};

using ServerMessages = std::vector<ServerMessage>;

/** A larger answer counts as invalid, whatever it holds. */
inline constexpr size_t maxServerResponseBytes = 1024 * 1024;

/** Where the list is, on a site with an http or https address; empty without one. */
juce::String serverMessagesEndpoint (const juce::String& siteAddress);

/** The notices of a server's answer, highest priority first; nothing, and a log line, if the answer is not valid. */
std::optional<ServerMessages> parseServerMessages (std::string_view utf8);

/** What the notices may bring, in characters: to the scrolling line for one notice and for all, and to a popup for
    its title and its content. Far more than a real notice holds, and little enough that the text is laid out and
    drawn at once.
*/
inline constexpr int maxNoticeCharacters = 500, maxNoticeLineCharacters = 1000, maxPopupCharacters = 1000;

/** The text of the scrolling message line: every notice with a title, in order, each cut to its bound and the
    whole to its own.
*/
juce::String serverMessageText (const ServerMessages& messages);

/** The dialog that shows one notice, with its title and content each cut to their bound. The link is given only
    if it is an http or https address within that bound.
*/
struct ServerMessagePopup
{
    juce::String title, message, link;
};

ServerMessagePopup popupFor (const ServerMessage& message);

/** The popup rule, shared by every instance through the settings file: at most one batch a day, and only when the
    notices that want a popup differ from the last batch's. Records the batch, and returns the notice of the highest
    priority in it, if any. Message thread.
*/
std::optional<ServerMessage> takeServerMessagePopup (const ServerMessages& messages, SettingsFile& settings,
                                                     juce::int64 nowMs);

/** Writes a log line that begins with "Server messages: ". */
void logServerMessages (const juce::String& text);

/** Counts one refresh tick of any editor. True every 1800th tick of them all, when a fetch is due. */
bool countTickTowardsServerFetch();

} // namespace fendracor
