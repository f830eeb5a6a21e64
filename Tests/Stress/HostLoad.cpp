#include "Stress/HostLoad.h"

#include "Harness/Harness.h"

#include <cstdio>

namespace fendracor
{
namespace
{

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
// A sanitizer makes the message thread many times slower. Fed faster than in real time, an open window could never
// catch up, and JUCE would never return from delivering messages.
constexpr double fastestPace = 1.0;
constexpr std::chrono::milliseconds automationInterval { 50 };
#else
constexpr double fastestPace = std::numeric_limits<double>::infinity();
constexpr std::chrono::milliseconds automationInterval { 5 };
#endif

/** Silence, the quietest blocks, music levels and far beyond full scale. */
constexpr std::array inputLevels { 0.0f, 1.0e-9f, 1.0e-5f, 0.01f, 0.3f, 1.0f, 16.0f };

/** Noise, a tone or a constant, at one level on all channels, the key's included. */
template <typename Sample>
void fillBlock (juce::AudioBuffer<Sample>& block, juce::Random& random)
{
    const auto level = (Sample) inputLevels[(size_t) random.nextInt ((int) inputLevels.size())];
    const auto kind = random.nextInt (3);
    const auto step = (Sample) (0.001 + 0.2 * random.nextDouble());

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getWritePointer (channel);

        for (int i = 0; i < block.getNumSamples(); ++i)
            samples[i] = level
                         * (kind == 0   ? (Sample) (2.0f * random.nextFloat() - 1.0f)
                            : kind == 1 ? std::sin (step * (Sample) i)
                                        : Sample (1));
    }
}

template <typename Sample>
bool isFinite (const juce::AudioBuffer<Sample>& block)
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        if (! std::all_of (block.getReadPointer (channel), block.getReadPointer (channel) + block.getNumSamples(),
                           [] (Sample sample) { return std::isfinite (sample); }))
            return false;

    return true;
}

/** What a host does with automation: sets the value and tells the listeners, on the audio thread. */
void automate (juce::AudioProcessorParameter& parameter, juce::Random& random)
{
    const auto choice = random.nextInt (4);
    const auto value = choice == 0 ? 0.0f : choice == 1 ? 1.0f : random.nextFloat();
    parameter.setValue (value);
    parameter.sendValueChangedMessageToListeners (value);
}

} // namespace

Watchdog::Watchdog (std::chrono::seconds patienceToHave) : patience (patienceToHave), thread ([this] { watch(); }) {}

Watchdog::~Watchdog()
{
    {
        const std::scoped_lock lock (mutex);
        finished = true;
    }

    woken.notify_one();
    thread.join();
}

void Watchdog::feed (const char* nextStep)
{
    const std::scoped_lock lock (mutex);
    lastFed = std::chrono::steady_clock::now();
    step = nextStep;
}

void Watchdog::watch()
{
    std::unique_lock lock (mutex);

    while (! finished)
    {
        if (std::chrono::steady_clock::now() > lastFed + patience)
        {
            std::fprintf (stderr, "No progress for %d s while %s: a deadlock\n", (int) patience.count(), step);
            std::fflush (nullptr);
            std::abort();
        }

        woken.wait_for (lock, std::chrono::milliseconds (200));
    }
}

Worker::Worker (const char* workerName, std::function<void (const std::stop_token&)> work)
    : name (workerName),
      thread (
          [this, work = std::move (work)] (const std::stop_token& stop)
          {
              work (stop);
              finished = true;
          })
{
}

void Worker::stopWithin (int milliseconds)
{
    thread.request_stop();

    if (! pumpUntil ([this] { return finished.load(); }, milliseconds))
    {
        ADD_FAILURE() << "The " << name << " thread has not stopped within " << milliseconds << " ms: a deadlock";
        std::fflush (nullptr);
        std::abort();
    }

    thread.join();
}

Track::Track (bool withSidechain, bool inDoublePrecision)
    : rig (48000.0, withSidechain), doublePrecision (inDoublePrecision)
{
    rig.processor.setProcessingPrecision (doublePrecision ? juce::AudioProcessor::doublePrecision
                                                          : juce::AudioProcessor::singlePrecision);
    changeRate (48000.0);
}

void Track::changeRate (double sampleRate)
{
    rateChangeWaiting = true;
    const std::scoped_lock lock (callbackLock);
    rateChangeWaiting = false;
    rig.processor.releaseResources();
    rig.processor.setRateAndBufferSizeDetails (sampleRate, longestBlock);
    rig.processor.prepareToPlay (sampleRate, longestBlock);
}

void Track::play (const std::stop_token& stop, juce::int64 seed)
{
    juce::Random random (seed);
    doublePrecision ? playIn<double> (stop, random) : playIn<float> (stop, random);
}

template <typename Sample>
void Track::playIn (const std::stop_token& stop, juce::Random& random)
{
    auto& processor = rig.processor;
    const auto& parameters = processor.getParameters();
    juce::AudioBuffer<Sample> storage (processor.getTotalNumInputChannels(), longestBlock);
    juce::MidiBuffer midi;

    const auto start = std::chrono::steady_clock::now();
    auto nextAutomation = start;
    auto secondsPlayed = 0.0;

    for (int next = 0; ! stop.stop_requested();)
    {
        // Short blocks are common in hosts that split them at automation points.
        const auto size = 1 + random.nextInt (random.nextBool() ? 64 : longestBlock);
        juce::AudioBuffer<Sample> block (storage.getArrayOfWritePointers(), storage.getNumChannels(), size);
        fillBlock (block, random);

        // The blocks come far faster than in real time. Automation at that rate would keep the message thread from
        // ever emptying its queue, since each change posts to the controls that show it, so it keeps a host's pace.
        if (const auto now = std::chrono::steady_clock::now(); now >= nextAutomation)
        {
            for (int i = 0; i < 3; ++i)
                automate (*parameters[next++ % parameters.size()], random);

            nextAutomation = now + automationInterval;
        }

        if (random.nextInt (40) == 0)
            rig.transport.playing = ! rig.transport.playing;

        // The audio thread would take the lock again at once, and the other could wait a long time for it.
        while (rateChangeWaiting)
            std::this_thread::yield();

        {
            const std::scoped_lock lock (callbackLock);

            if (random.nextInt (20) == 0)
                processor.processBlockBypassed (block, midi);
            else
                processor.processBlock (block, midi);
        }

        if (! isFinite (block))
            ++blocksNotFinite;

        ++blocksPlayed;
        secondsPlayed += size / processor.currentSampleRate;
        std::this_thread::sleep_until (start + std::chrono::duration<double> (secondsPlayed / fastestPace));
    }
}

} // namespace fendracor
