#pragma once

#include "Harness/Rig.h"

#include <condition_variable>
#include <thread>

// A pretend host under load: instances played on audio threads of their own, workers that a test can stop within a
// time limit, and a watchdog that turns a deadlock into a failure instead of a hang.

namespace fendracor
{

/** Ends the process with a message if it is not fed for a while, since a thread that never returns cannot be
    joined. Any thread may feed it.
*/
class Watchdog
{
public:
    explicit Watchdog (std::chrono::seconds patience);
    ~Watchdog();

    /** Says that there was progress, and what comes next. The text must outlive the watchdog. */
    void feed (const char* nextStep);

private:
    void watch();

    const std::chrono::seconds patience;
    std::mutex mutex;
    std::condition_variable woken;
    std::chrono::steady_clock::time_point lastFed = std::chrono::steady_clock::now();
    const char* step = "starting";
    bool finished = false;
    std::thread thread;
};

/** A thread that runs until it is asked to stop. */
class Worker
{
public:
    Worker (const char* name, std::function<void (const std::stop_token&)> work);

    /** Message thread: asks it to stop and delivers messages until it has. A worker that has not stopped by
        then is in a deadlock, and since it cannot be joined, the test ends the process.
    */
    void stopWithin (int milliseconds);

private:
    const char* const name;
    std::atomic<bool> finished { false };
    std::jthread thread;
};

/** One instance on a track of its own, played as a host plays it. The host's lock keeps the blocks out of a change
    of rate, as a host stops its audio before it prepares the plug-in again.
*/
class Track
{
public:
    static constexpr int longestBlock = 8192;

    Track (bool withSidechain, bool doublePrecision);

    /** Blocks of 1 to longestBlock samples, each with automation of a few parameters before it, until stopped.
        Audio thread.
    */
    void play (const std::stop_token& stop, juce::int64 seed);

    /** As a host does for a new rate: with no block running, releases and prepares again. */
    void changeRate (double sampleRate);

    Rig rig;
    std::atomic<int> blocksPlayed { 0 }, blocksNotFinite { 0 };

private:
    template <typename Sample>
    void playIn (const std::stop_token& stop, juce::Random& random);

    const bool doublePrecision;
    std::mutex callbackLock;
    std::atomic<bool> rateChangeWaiting { false };
};

} // namespace fendracor
