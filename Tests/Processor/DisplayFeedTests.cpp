/*
 * Checks what the processor sends to its displays: the waveform, the analysers and the settings
 * that reach them. The recording feeds append all they are given, so a test can compare both the
 * values and their number. Audio arrives during rig.play(), while parameter changes arrive once
 * the message thread has been pumped. The last test runs a block on a second thread and detaches a
 * display in the middle of it.
 */
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Support/ParameterIDs.h"

#include <thread>

namespace fendracor
{
namespace
{

void append (Signal& signal, Samples samples)
{
    signal.insert (signal.end(), samples.begin(), samples.end());
}

struct RecordingWaveform : WaveformFeed
{
    void pushInputSample (Samples samples) override { append (input, samples); }
    void pushOutputSample (Samples samples) override { append (output, samples); }
    void pushFaderGain (Samples samples) override { append (fader, samples); }
    void pushSidechainSample (Samples samples) override { append (key, samples); }
    void setPlaying (bool hostIsPlaying) override { playing = hostIsPlaying; }
    int clampDisplaySettings() override { return 0; }
    void markDirty() override {}
    void refreshDisplaySize() override { ++refreshes; }
    void setFaderOpacity (float newOpacity) override { opacity = newOpacity; }

    Signal input, output, fader, key;
    bool playing = false;
    int refreshes = 0;
    float opacity = 1.0f;
};

struct RecordingAnalyser : AnalyserFeed
{
    // Serves as a hook into the running block, and does nothing while onBlock is empty.
    void setSampleRate (double) override { juce::NullCheckedInvocation::invoke (onBlock); }
    void pushInputSample (Samples samples) override { append (input, samples); }
    void pushOutputSample (Samples samples) override { append (output, samples); }

    Signal input, output;
    std::function<void()> onBlock;
};

TEST (DisplayFeeds, TheWaveformShowsTheGateEvenWhenBypassedAndAfterAChangeOfRate)
{
    const auto waveform = std::make_shared<RecordingWaveform>();
    Rig rig (48000.0, true);
    rig.processor.setWaveformComponent (waveform);
    rig.set ({ { ParamID::threshold, -20 },
               { ParamID::range, -20 },
               { ParamID::inputGain, 20 },
               { ParamID::bypass, 1 },
               { ParamID::sidechainSource, 1 } });
    rig.prepare (96000.0);
    // The key of 0.003 becomes 0.03 with 20 dB of input gain, which is below the threshold of 0.1,
    // so the gate stays closed. The input is shown as a magnitude, 0.02 * 10 = 0.2. The output
    // keeps its sign and the closed gate's factor of 0.1, which gives -0.02 although the bypass is
    // on.
    rig.play (steady (-0.02f, 100), steady (0.003f, 100));

    // The size matters as much as the values: a block that was pushed twice or left out would fail
    // here.
    const auto hundredOf = [] (float value)
    { return testing::AllOf (testing::SizeIs (100), testing::Each (testing::FloatNear (value, 1.0e-6f))); };

    EXPECT_TRUE (waveform->playing);
    EXPECT_THAT (waveform->input, hundredOf (0.2f));
    EXPECT_THAT (waveform->output, hundredOf (-0.02f));
    EXPECT_THAT (waveform->fader, hundredOf (0.01f));
    EXPECT_THAT (waveform->key, hundredOf (0.003f));
}

TEST (DisplayFeeds, AnalysersGetTheSignedSignalTimesTheOutputGain)
{
    // Declared before the rig, so that they outlive the processor that is given their addresses.
    RecordingAnalyser main, key;
    Rig rig;
    rig.processor.mainAnalyser.set (&main);
    rig.processor.sidechainAnalyser.set (&key);
    rig.set ({ { ParamID::range, -20 }, { ParamID::inputGain, -20 }, { ParamID::outputGain, 20 } });
    // On the way to the output, 0.5 falls to 0.05 by the input gain and to 0.005 by the closed
    // gate, and the output gain brings it back to 0.05.
    rig.play ({ 0.5f, -0.25f });

    const auto are = [] (const Signal& expected)
    { return testing::Pointwise (testing::FloatNear (1.0e-6f), expected); };

    EXPECT_THAT (main.input, are ({ 0.05f, -0.025f }));
    EXPECT_THAT (main.output, are ({ 0.05f, -0.025f }));
    EXPECT_THAT (key.input, are ({ 0.5f, -0.25f }));
    EXPECT_THAT (key.output, are ({ 0.05f, -0.025f }));
}

TEST (DisplayFeeds, ParameterChangesReachTheWaveformOnTheMessageThread)
{
    const auto waveform = std::make_shared<RecordingWaveform>();
    Rig rig;
    rig.processor.setWaveformComponent (waveform);

    rig.set (ParamID::faderOpacity, 3);
    // The message thread has not been pumped yet, so the waveform must still have its first
    // opacity.
    EXPECT_EQ (waveform->opacity, 1.0f);
    EXPECT_TRUE (pumpUntil ([&] { return juce::exactlyEqual (waveform->opacity, 0.4f); }));

    // Starts playback, during which the opacity is to be left alone.
    rig.play (steady (0, 1));
    rig.set ({ { ParamID::faderOpacity, 0 }, { ParamID::timeWindow, 600 } });
    // The refresh is awaited first because it shows that the message thread has run. Without that,
    // an unchanged opacity would prove nothing.
    EXPECT_TRUE (pumpUntil ([&] { return waveform->refreshes == 1; }));
    EXPECT_EQ (rig.processor.waveformTimeWindow, 600);
    EXPECT_EQ (waveform->opacity, 0.4f) << "left alone during playback";
}

TEST (DisplayFeedThreads, DetachingWaitsForTheBlockThatHoldsTheDisplay)
{
    for (const auto detachWaveform : { false, true })
    {
        const auto waveform = std::make_shared<RecordingWaveform>();
        RecordingAnalyser analyser;
        Rig rig;
        rig.processor.setWaveformComponent (waveform);
        rig.processor.windowAnalyser.set (&analyser);

        juce::WaitableEvent insideBlock;
        analyser.onBlock = [&]
        {
            insideBlock.signal();
            juce::Thread::sleep (100); // A slow block, so that a detach that did not wait would be seen.
        };

        // Declared last, so it is joined before the rig, the feeds and the event that its block
        // uses are destroyed.
        const std::jthread audio ([&] { rig.play (steady (0.5f, 64)); });
        insideBlock.wait();

        if (detachWaveform)
            rig.processor.setWaveformComponent (nullptr);
        else
            rig.processor.detachAnalyser (analyser);

        // Read while the audio thread may still exist, so the full 64 samples show that the detach
        // waited for the block.
        EXPECT_EQ (analyser.output.size(), 64u);
        // In the first round the waveform is still attached, so a count of 1 also shows that the
        // processor keeps no share in it between blocks.
        EXPECT_EQ (waveform.use_count(), 1);
    }
}

} // namespace
} // namespace fendracor
