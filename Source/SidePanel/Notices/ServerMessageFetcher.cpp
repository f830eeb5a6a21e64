/*
 * Downloads the server's notices on a background thread and hands the parsed list to a callback on
 * the message thread. startServerMessageFetch() stores the address and starts the thread; run()
 * admits one fetch at a time, download() collects the bytes, and fetchServerMessages() parses them
 * and posts the result. stop() ends a transfer early through the open stream, which both threads
 * reach only under streamLock.
 */
#include "SidePanel/Notices/ServerMessageFetcher.h"

#include "Support/Guard.h"

namespace fendracor
{
namespace
{

/** The characters of a UTF-8 text, as the log tells them: every byte that does not continue a character. */
int countCharacters (const std::string& utf8)
{
    // Continuation bytes have the top bits 10. In C3 A9, one character, C3 masks to C0 and counts,
    // while A9 masks to 80 and does not.
    return (int) std::ranges::count_if (utf8, [] (char byte) { return ((unsigned char) byte & 0xc0) != 0x80; });
}

} // namespace

ServerMessageFetcher::ServerMessageFetcher (std::function<void (ServerMessages)> onMessagesFetched)
    : Thread ("Fendracor server messages"), onFetched (std::move (onMessagesFetched))
{
}

ServerMessageFetcher::~ServerMessageFetcher()
{
    // The thread uses this object's members, so it must have ended before they are destroyed.
    stop();
}

void ServerMessageFetcher::startServerMessageFetch (const juce::String& endpoint)
{
    if (endpoint.isEmpty())
        return;

    if (isThreadRunning() || fetchInProgress)
    {
        logServerMessages ("Thread already running, skipping initialization");
        return;
    }

    // Written only while no thread runs and before the new one starts, so run() can read it
    // without a lock.
    endpointAddress = endpoint;
    startThread (Priority::background);
}

void ServerMessageFetcher::stop()
{
    // The signal must come before the lock. download() tests it under the same lock before
    // registering its stream, so either the stream is found here and cancelled, or download() sees
    // the signal and never connects.
    signalThreadShouldExit();

    {
        const std::scoped_lock lock (streamLock);

        if (openStream != nullptr)
            openStream->cancel();
    }

    // -1 waits without a limit and never kills the thread. The lock is already released, since
    // download() needs it to unregister its stream.
    stopThread (-1);
}

void ServerMessageFetcher::run()
{
    // exchange() tests and sets in one step, so only the run that found false goes on and later
    // clears the flag.
    if (fetchInProgress.exchange (true))
    {
        logServerMessages ("Fetch already in progress, skipping");
        return;
    }

    guarded ({ "Server messages error: ", "Server messages: Unknown error occurred" },
             [this] { fetchServerMessages(); });
    fetchInProgress = false;
}

void ServerMessageFetcher::fetchServerMessages()
{
    logServerMessages ("Fetching from " + endpointAddress);
    const auto answer = download();

    // Whatever the transfer came to: a fetch that is asked to stop hands nothing on.
    if (threadShouldExit())
    {
        logServerMessages ("Fetch cancelled");
        return;
    }

    if (! answer.has_value())
        return;

    // The status code alone rejects nothing here; an answer with a body goes to
    // parseServerMessages(), whatever its status.
    if (answer->text.empty())
    {
        logServerMessages ("Empty response from server (status: " + juce::String (answer->statusCode) + ")");
        return;
    }

    logServerMessages ("Received response length: " + juce::String (countCharacters (answer->text)));
    auto messages = parseServerMessages (answer->text);

    if (! messages.has_value())
        return;

    // Counted now, because the list is moved into the callback below.
    const auto numMessages = (int) messages->size();

    // The callback runs later, when the fetcher may be gone or stopped; the weak reference covers
    // the first case and the exit flag the second.
    juce::MessageManager::callAsync (
        [weak = self, list = std::move (*messages)]() mutable
        {
            if (auto* fetcher = weak.get(); fetcher != nullptr && ! fetcher->threadShouldExit())
                fetcher->onFetched (std::move (list));
        });

    logServerMessages ("Successfully loaded " + juce::String (numMessages) + " messages");
}

std::optional<ServerMessageFetcher::Answer> ServerMessageFetcher::download()
{
    juce::WebInputStream stream (juce::URL (endpointAddress), false);
    stream.withConnectionTimeout (connectionTimeoutMs).withNumRedirectsToFollow (5);

    {
        // Registered before it connects, so that stop() can cut it short from here on.
        const std::scoped_lock lock (streamLock);

        if (threadShouldExit())
            return std::nullopt;

        openStream = &stream;
    }

    // Declared after the stream and so run before its destructor, on every return: stop() never
    // finds a pointer to a destroyed stream.
    const juce::ScopeGuard unregister { [this]
                                        {
                                            const std::scoped_lock lock (streamLock);
                                            openStream = nullptr;
                                        } };

    if (! stream.connect (nullptr))
    {
        const auto status = stream.getStatusCode();
        logServerMessages ("Failed to create input stream (status: " + juce::String (status) + ")");

        if (status != 0)
            logServerMessages ("HTTP error code: " + juce::String (status));

        return std::nullopt;
    }

    const auto status = stream.getStatusCode();
    logServerMessages ("Connection successful, status code: " + juce::String (status));

    std::string text;
    std::array<char, 16384> buffer;

    while (! threadShouldExit())
    {
        // Zero or less ends the loop for a finished and for a failed transfer alike; isError()
        // tells them apart below.
        const auto numRead = stream.read (buffer.data(), (int) buffer.size());

        if (numRead <= 0)
            break;

        text.append (buffer.data(), (size_t) numRead);

        // Tested after each block, so the text never exceeds 1048576 + 16384 bytes, even if the
        // server announces no length.
        if (text.size() > maxServerResponseBytes)
        {
            logServerMessages ("Response larger than " + juce::String ((juce::int64) maxServerResponseBytes)
                               + " bytes, ignored");
            return std::nullopt;
        }
    }

    // Comes before the error test, so that a cancelled transfer is not logged as a failed one.
    if (threadShouldExit())
        return std::nullopt;

    // The connection broke, or the answer ended before the length that it announced.
    if (stream.isError())
    {
        logServerMessages ("Transfer failed after " + juce::String ((juce::int64) text.size())
                           + " bytes (status: " + juce::String (status) + ")");
        return std::nullopt;
    }

    return Answer { std::move (text), status };
}

} // namespace fendracor
