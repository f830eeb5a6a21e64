#pragma once

#include "SidePanel/Notices/ServerMessage.h"

namespace fendracor
{

/** Fetches the maker's notices on a thread of its own, one fetch at a time, and hands a valid list to the message
    thread. Destroying it cancels a transfer at once and waits for the thread; a list still on its way is dropped.
    Message thread, except where noted.
*/
class ServerMessageFetcher : private juce::Thread
{
public:
    /** Called on the message thread with each list that a fetch has brought. */
    explicit ServerMessageFetcher (std::function<void (ServerMessages)> onMessagesFetched);
    ~ServerMessageFetcher() override;

    /** Starts a fetch from the address. Nothing while one runs, or for an empty address: then there is no thread. */
    void startServerMessageFetch (const juce::String& endpoint);

    /** Cancels a fetch, and returns once its thread has ended. */
    void stop();

    /** Any thread. */
    bool isFetching() const { return fetchInProgress; }

    static constexpr int connectionTimeoutMs = 10000;

private:
    void run() override;
    void fetchServerMessages();

    struct Answer
    {
        std::string text;
        int statusCode = 0;
    };

    /** The whole answer, or nothing if it failed, was cancelled or is too large. */
    std::optional<Answer> download();

    const std::function<void (ServerMessages)> onFetched;
    juce::String endpointAddress;
    std::atomic<bool> fetchInProgress { false };

    std::mutex streamLock;
    juce::WebInputStream* openStream = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ServerMessageFetcher)

    // Made on the message thread, so that the worker only copies it.
    const juce::WeakReference<ServerMessageFetcher> self { this };
};

} // namespace fendracor
