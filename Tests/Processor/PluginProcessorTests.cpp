/*
 * Plays the host to the plugin processor and checks its limits, its output, its key source choice
 * and what the host and the log hear of it. Most tests drive it through a Rig, which holds the
 * processor and a transport. The order of calls matters: the processor learns from a processed
 * block whether the host plays, and the log lines checked after playing need the message loop to
 * run.
 */
#include "Harness/Harness.h"
#include "Harness/HostEar.h"
#include "Harness/RealtimeWatch.h"
#include "Harness/Rig.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

TEST (PluginProcessor, TakesMonoOrStereoWithAnOptionalKey)
{
    using Set = juce::AudioChannelSet;
    const PluginProcessor processor;

    const auto supports = [&] (Set input, Set key, Set output) {
        return processor.isBusesLayoutSupported ({ { input, key }, { output } });
    };

    EXPECT_TRUE (supports (Set::mono(), Set::disabled(), Set::mono()));
    EXPECT_TRUE (supports (Set::mono(), Set::stereo(), Set::mono()));
    EXPECT_TRUE (supports (Set::stereo(), Set::mono(), Set::stereo()));
    EXPECT_FALSE (supports (Set::stereo(), Set::disabled(), Set::mono()));
    EXPECT_FALSE (supports (Set::stereo(), Set::quadraphonic(), Set::stereo()));
    EXPECT_FALSE (supports (Set::quadraphonic(), Set::disabled(), Set::quadraphonic()));
}

TEST (PluginProcessor, RejectsRatesAndBlockSizesItCannotServe)
{
    const LogCapture log;
    PluginProcessor processor;
    // Both values sit exactly on their upper limits. This valid call comes first, so that there is
    // a rate for the five refused calls to leave in place.
    processor.prepareToPlay (192000.0, 8192);

    for (const auto& [rate, size] :
         { std::pair { 192000.5, 512 }, { 0.0, 512 }, { NAN, 512 }, { 48000.0, 8193 }, { 48000.0, 0 } })
        processor.prepareToPlay (rate, size);

    EXPECT_EQ (processor.currentSampleRate, 192000.0);
    EXPECT_EQ (log.count ("PluginProcessor::prepareToPlay - Invalid parameters: sampleRate="), 5);
    EXPECT_EQ (log.count ("VST3 ACTIVATED (Counter: "), 1);
}

TEST (PluginProcessor, ProcessesBlocksLongerThanAnnouncedButPassesOverlongOnes)
{
    const LogCapture log;
    Rig rig;
    rig.set (ParamID::outputGain, -20);

    // An output gain of -20 dB is a factor of 0.1, so 0.1 becomes 0.01. One sample more than 8192
    // and the block comes back below without the gain.
    EXPECT_NEAR (rig.play (steady (0.1f, 8192), {}, 8192).back(), 0.01f, 1.0e-6);

    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ (rig.play (steady (0.1f, 8193), {}, 8193), steady (0.1f, 8193));
        // In the second round the first round's line already ends this wait, so the fixed pump
        // after it is what gives the second line time to arrive.
        ASSERT_TRUE (pumpUntil ([&] { return log.contains ("buffer exceeds commercial guideline (8193 samples)"); }));
        pumpMessages (100);
    }

    EXPECT_EQ (log.count ("buffer exceeds"), 2);
}

TEST (PluginProcessor, TheHostsOwnBypassAppliesOnlyTheGainsToTheMainBus)
{
    Rig rig (48000.0, true);
    // The gains add up to -20 dB, a factor of 0.1. The sample of 0.0005 is about -66 dB, well
    // below the default threshold of -12 dB, so a gate that still ran would push it far under the
    // expected 0.00005.
    rig.set ({ { ParamID::range, -75 }, { ParamID::inputGain, -24 }, { ParamID::outputGain, 4 } });

    juce::AudioBuffer<double> buffer (4, 1);
    juce::MidiBuffer midi (juce::MidiMessage::allNotesOff (1));

    for (int channel = 0; channel < 4; ++channel)
        buffer.setSample (channel, 0, 0.0005);

    rig.processor.processBlockBypassed (buffer, midi);

    EXPECT_NEAR (buffer.getSample (1, 0), 0.00005, 1.0e-10);
    EXPECT_EQ (buffer.getSample (2, 0), 0.0005);
    EXPECT_TRUE (midi.isEmpty());
}

TEST (PluginProcessor, TheHostChangesTheKeySourceOnlyWhileStopped)
{
    Rig rig;
    rig.play (steady (0, 1));
    rig.set (ParamID::sidechainSource, SidechainSource::bus);
    EXPECT_TRUE (rig.processor.selfKeySolo);

    rig.transport.playing = false;
    rig.play (steady (0, 1));
    rig.set (ParamID::sidechainSource, SidechainSource::ext);
    EXPECT_TRUE (rig.processor.extKeySolo && ! rig.processor.selfKeySolo);

    // Writes the parameter alone: it reads bus while the index in use stays ext. The reset below
    // brings both back to self.
    rig.processor.setSidechainSource (SidechainSource::bus);
    EXPECT_EQ (rig.get (ParamID::sidechainSource), SidechainSource::bus);
    EXPECT_EQ (rig.processor.sidechainSourceIndex, SidechainSource::ext);

    rig.processor.resetSidechainToSelf();
    EXPECT_EQ (rig.get (ParamID::sidechainSource), SidechainSource::self);
    EXPECT_TRUE (rig.processor.selfKeySolo && ! rig.processor.extKeySolo);
}

TEST (PluginProcessor, ADeactivatedProcessorCountsAsStoppedWhateverThePlayHeadSays)
{
    Rig rig;
    rig.play (steady (0, 1));
    // The transport still says playing, yet the next change takes effect at once. Preparing again
    // does not restore the playing state either.
    rig.processor.releaseResources();
    rig.set (ParamID::sidechainSource, SidechainSource::bus);
    EXPECT_TRUE (rig.processor.busKeySolo && ! rig.processor.selfKeySolo);

    rig.prepare (48000.0);
    rig.set (ParamID::sidechainSource, SidechainSource::ext);
    EXPECT_TRUE (rig.processor.extKeySolo) << "prepared, but no block has told it that the host plays";
}

TEST (PluginProcessor, WritesReachTheHostOnceAndStayInRange)
{
    Rig rig;
    HostEar host (rig.processor);

    // 900 is cut to the upper end, 50, and is the one write that changes anything. 50 and 3.0e38
    // land on the value already held, and NaN is dropped.
    for (const auto value : { 900.0f, 50.0f, 3.0e38f, NAN })
        setParameterIfChanged (rig.processor.parameters, ParamID::attack, value);

    EXPECT_NEAR (rig.get (ParamID::attack), 50.0f, 1.0e-4);
    EXPECT_EQ (host.numGestures(), 1);
}

TEST (PluginProcessor, ChoosingTheKeySourceThatIsSetTellsTheHostNothing)
{
    Rig rig;
    HostEar host (rig.processor);

    // A new rig is already on self, so only the first bus counts here; the reset makes the second
    // gesture.
    for (const auto source : { SidechainSource::self, SidechainSource::bus, SidechainSource::bus })
        rig.processor.selectSidechainSource (source);

    rig.processor.resetSidechainToSelf();
    EXPECT_EQ (host.numGestures(), 2);
}

// Runs a normal and then a bypassed block under the watch. The buffers are made and filled before
// it starts, because their own allocations would count.
template <typename Sample>
RealtimeViolations watchBlock (Rig& rig, int size)
{
    juce::AudioBuffer<Sample> buffer (4, size);
    juce::MidiBuffer midi;

    for (int channel = 0; channel < 4; ++channel)
        std::fill_n (buffer.getWritePointer (channel), size, Sample (0.5));

    return watchRealtime (
        [&]
        {
            rig.processor.processBlock (buffer, midi);
            rig.processor.processBlockBypassed (buffer, midi);
        });
}

TEST (PluginProcessor, ABlockNeitherAllocatesNorLocks)
{
    // Shows first that the watch notices an allocation and a lock; otherwise the zeros below would
    // prove nothing.
    ASSERT_GT (watchRealtime ([] { juce::AudioBuffer<float> (2, 512); }).heapCalls, 0);
    ASSERT_GT (watchRealtime (
                   []
                   {
                       const juce::CriticalSection mutex;
                       const juce::ScopedLock lock (mutex);
                   })
                   .locks,
               0);

    Rig rig (48000.0, true);
    auto step = 0;

    // step advances once per size, inside the ambience call, so the lines before that use the old
    // count: detect runs 1, 2, 3, 4, 5, 1 and the ambience mode 1, 2, 0, 1, 2, 0.
    for (const auto size : { 1, 8192, 33, 8193, 512, 4096 })
    {
        rig.set (ParamID::detect, (float) (1 + step % 5));
        rig.processor.selectSidechainSource (step % 2);
        rig.processor.sidechainFilterBypass = false;
        rig.processor.setSidechainHPFFreq ((float) (100 + step));
        rig.processor.setAmbienceMode (++step % 3);
        rig.processor.resetGateState();

        for (const auto violations : { watchBlock<float> (rig, size), watchBlock<double> (rig, size) })
        {
            EXPECT_EQ (violations.heapCalls, 0) << size;
            EXPECT_EQ (violations.locks, 0) << size;
        }
    }
}

TEST (PluginProcessor, LogsWhatHappenedOnTheAudioThreadLaterAndFromTheMessageThread)
{
    const LogCapture log;
    Rig rig (48000.0, true);
    rig.processor.selectSidechainSource (SidechainSource::ext);
    rig.play (steady (0.5f, 512), steady (0.5f, 512));
    rig.set (ParamID::bypass, 1);

    const auto sidechainLine = "Sidechain state changed - busExists: true, hasValidBuffer: true (waveform continues)";
    const auto bypassLine = "parameterChanged: BYPASS changed to ON";

    EXPECT_FALSE (log.contains (sidechainLine) || log.contains (bypassLine));
    EXPECT_TRUE (pumpUntil ([&] { return log.contains (sidechainLine) && log.contains (bypassLine); }));
}

} // namespace
} // namespace fendracor
