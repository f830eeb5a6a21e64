#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <csignal>

namespace fendracor
{

/** A tiny HTTP server on 127.0.0.1 that answers every request with the same body, or does not answer at all. */
class LoopbackServer : private juce::Thread
{
public:
    enum class Behaviour
    {
        answer,  ///< 200 and the body
        silent,  ///< Accepts, then never answers
        endless, ///< 200, and a body that never ends
        cut,     ///< 200, and the connection closed halfway through the body that it announced
        refuse   ///< 500
    };

    explicit LoopbackServer (Behaviour behaviourToUse, std::string bodyToSend = {})
        : Thread ("Loopback server"), behaviour (behaviourToUse), body (std::move (bodyToSend))
    {
        // A client that hangs up in the middle of a body would otherwise end the whole test run.
        std::signal (SIGPIPE, SIG_IGN);
        listener.createListener (0, "127.0.0.1");
        startThread();
    }

    ~LoopbackServer() override
    {
        signalThreadShouldExit();
        listener.close();
        stopThread (5000);
    }

    juce::String address() const { return "http://127.0.0.1:" + juce::String (listener.getBoundPort()); }

    int requests() const { return numRequests; }

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            std::unique_ptr<juce::StreamingSocket> client (listener.waitForNextConnection());

            if (client == nullptr)
                return;

            ++numRequests;
            readRequest (*client);
            respond (*client);
        }
    }

    void readRequest (juce::StreamingSocket& client)
    {
        std::string request;
        char byte = 0;

        while (request.find ("\r\n\r\n") == std::string::npos && client.waitUntilReady (true, 2000) == 1
               && client.read (&byte, 1, false) == 1)
            request += byte;
    }

    void send (juce::StreamingSocket& client, const std::string& text)
    {
        client.write (text.data(), (int) text.size());
    }

    void respond (juce::StreamingSocket& client)
    {
        switch (behaviour)
        {
            case Behaviour::answer:
                send (client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                  + std::to_string (body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                break;

            case Behaviour::cut:
                send (client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                  + std::to_string (2 * body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                break;

            case Behaviour::refuse:
                send (client, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                break;

            case Behaviour::endless:
                send (client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");

                while (! threadShouldExit() && client.isConnected())
                    if (client.write ("[[[[[[[[", 8) < 0)
                        break;

                break;

            case Behaviour::silent:
                while (! threadShouldExit() && client.waitUntilReady (true, 50) >= 0)
                    ;

                break;
        }
    }

    juce::StreamingSocket listener;
    const Behaviour behaviour;
    const std::string body;
    std::atomic<int> numRequests { 0 };
};

} // namespace fendracor
