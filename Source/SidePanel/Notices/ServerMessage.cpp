#include "SidePanel/Notices/ServerMessage.h"

#include "Support/Guard.h"
#include "Support/SafeRead.h"
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

constexpr auto lastCheckKey = "GlobalLastMessageCheckTime", shownKey = "GlobalMessagePopupShown";
constexpr double hoursBetweenBatches = 24.0;
constexpr int ticksBetweenFetches = 1800;

/** JUCE's own conversions to int, from a number or a text, are undefined for a number out of range. */
int toPriority (const juce::var& value)
{
    const auto limited = [] (double number)
    {
        using Limits = std::numeric_limits<int>;
        return std::isfinite (number) ? (int) std::clamp (number, (double) Limits::min(), (double) Limits::max()) : 0;
    };

    if (value.isDouble() || value.isInt64())
        return limited ((double) value);

    return value.isString() ? limited (readNumber (value.toString()).value_or (0.0)) : (int) value;
}

juce::String toText (const juce::var& value)
{
    return value.isString() || value.isInt() || value.isInt64() || value.isDouble() || value.isBool() ? value.toString()
                                                                                                      : juce::String();
}

ServerMessage toMessage (const juce::var& element)
{
    ServerMessage message;

    // JUCE counts an array as an object too.
    if (element.getDynamicObject() == nullptr)
        return message;

    message.id = toText (element["id"]);
    message.title = toText (element["title"]);
    message.content = toText (element["content"]);
    message.link = toText (element["link"]);
    message.date = toText (element["date"]);
    message.isUpdate = readFlag (element["isUpdate"], false);
    message.isImportant = readFlag (element["isImportant"], false);
    message.priority = toPriority (element["priority"]);
    return message;
}

/** Whether the text holds the part, in time that grows with the sum of their lengths (the search of Knuth, Morris
    and Pratt). juce::String::contains tries the part at every position, which grows with their product.
*/
bool holds (const juce::String& text, const juce::String& part)
{
    // Bytes will do: in UTF-8 a character's bytes never match inside another's.
    const std::string_view haystack (text.toRawUTF8()), needle (part.toRawUTF8());

    if (needle.empty())
        return true;

    // For each length of a matched start of the needle, the longest start that is also its end.
    std::vector<size_t> fallback (needle.size(), 0);

    for (size_t i = 1, matched = 0; i < needle.size(); ++i)
    {
        while (matched > 0 && needle[i] != needle[matched])
            matched = fallback[matched - 1];

        if (needle[i] == needle[matched])
            ++matched;

        fallback[i] = matched;
    }

    for (size_t i = 0, matched = 0; i < haystack.size(); ++i)
    {
        while (matched > 0 && haystack[i] != needle[matched])
            matched = fallback[matched - 1];

        if (haystack[i] == needle[matched] && ++matched == needle.size())
            return true;
    }

    return false;
}

/** At most the given number of characters, the last of them an ellipsis if it was cut. It counts no further than
    the bound, however long the text.
*/
juce::String shortened (const juce::String& text, int maxCharacters)
{
    if ((int) text.getCharPointer().lengthUpTo ((size_t) maxCharacters + 1) <= maxCharacters)
        return text;

    return text.substring (0, maxCharacters - 1) + juce::String::charToString (0x2026);
}

juce::String popupIdsOf (const ServerMessages& messages)
{
    juce::String ids;

    for (const auto& message : messages)
        if (message.wantsPopup())
            ids << message.id << ",";

    return ids;
}

} // namespace

juce::String serverMessagesEndpoint (const juce::String& siteAddress)
{
    return pageOnSite (siteAddress, "/wp-json/quentaro/v1/messages");
}

std::optional<ServerMessages> parseServerMessages (std::string_view utf8)
{
    return guardedOr<std::optional<ServerMessages>> (
        std::nullopt, { "Server messages parse error: ", "Server messages: Unknown parse error" },
        [&]() -> std::optional<ServerMessages>
        {
            if (utf8.size() > maxServerResponseBytes)
            {
                logServerMessages ("Response too large (" + juce::String ((juce::int64) utf8.size())
                                   + " bytes), ignored");
                return std::nullopt;
            }

            const auto document = parseJsonSafely (utf8);

            if (! document.has_value() || document->getDynamicObject() == nullptr)
            {
                logServerMessages ("Invalid JSON response");
                return std::nullopt;
            }

            if (! readFlag ((*document)["success"], false))
            {
                logServerMessages ("Server returned success=false or invalid response");
                return std::nullopt;
            }

            const auto* elements = (*document)["messages"].getArray();

            if (elements == nullptr)
            {
                logServerMessages ("No messages array in response");
                return std::nullopt;
            }

            ServerMessages messages;

            for (const auto& element : *elements)
                messages.push_back (toMessage (element));

            // Stable, so that of equal priorities the server's first comes first.
            std::ranges::stable_sort (messages, std::greater(), &ServerMessage::priority);
            return messages;
        });
}

juce::String serverMessageText (const ServerMessages& messages)
{
    juce::String line;
    int numCharacters = 0;
    const juce::String separator (" | ");

    for (const auto& message : messages)
    {
        // What would follow is cut off anyway.
        if (numCharacters > maxNoticeLineCharacters)
            break;

        if (message.title.isEmpty())
            continue;

        // Each part is cut before the parts are joined, so that a long one is never copied whole.
        auto text = "[Server] " + shortened (message.title, maxNoticeCharacters);

        if (message.content.isNotEmpty() && message.content != message.title
            && ! holds (message.content, message.title))
            text << ": " << shortened (message.content, maxNoticeCharacters);

        text = shortened (text, maxNoticeCharacters);

        if (line.isNotEmpty())
        {
            line << separator;
            numCharacters += separator.length();
        }

        line << text;
        numCharacters += text.length();
    }

    return shortened (line, maxNoticeLineCharacters);
}

ServerMessagePopup popupFor (const ServerMessage& message)
{
    ServerMessagePopup popup;
    popup.title = juce::String::fromUTF8 (message.isUpdate      ? "🔄 Update Available"
                                          : message.isImportant ? "⚠️ Important Notice"
                                                                : "📢 Fendracor Notice");
    popup.message = shortened (message.title, maxPopupCharacters);

    if (message.content.isNotEmpty())
        popup.message << "\n\n" << shortened (message.content, maxPopupCharacters);

    popup.link = "Visit our forum for more information:";

    // A cut address would lead elsewhere.
    if (isWebAddress (message.link) && message.link.length() <= maxPopupCharacters)
        popup.link << "\n" << message.link;

    return popup;
}

std::optional<ServerMessage> takeServerMessagePopup (const ServerMessages& messages, SettingsFile& settings,
                                                     juce::int64 nowMs)
{
    const auto ids = popupIdsOf (messages);
    // In doubles, since a damaged file can hold a time that no subtraction of integers survives.
    const auto lastBatch = readNumber (settings.getValue (lastCheckKey, "0")).value_or (0.0);

    if (((double) nowMs - lastBatch) / 3600000.0 < hoursBetweenBatches || settings.getValue (shownKey) == ids)
    {
        logServerMessages ("No new messages or already shown, popups skipped");
        return std::nullopt;
    }

    settings.setValue (shownKey, ids);
    settings.saveIfNeeded();
    settings.setValue (lastCheckKey, nowMs);
    settings.saveIfNeeded();
    logServerMessages ("New messages detected, popups shown globally");

    // The list is sorted, so the first that wants a popup has the highest priority. Each popup would replace the
    // one before it, so it is the only one shown.
    const auto first = std::ranges::find_if (messages, &ServerMessage::wantsPopup);
    return first != messages.end() ? std::optional (*first) : std::nullopt;
}

void logServerMessages (const juce::String& text)
{
    juce::Logger::writeToLog ("Server messages: " + text);
}

bool countTickTowardsServerFetch()
{
    static std::atomic<int> ticks { 0 };

    if (++ticks < ticksBetweenFetches)
        return false;

    ticks = 0;
    return true;
}

} // namespace fendracor
