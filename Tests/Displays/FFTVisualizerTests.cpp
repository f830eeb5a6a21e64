#include "Displays/Analyser/FFTVisualizer.h"
#include "Displays/RepaintCounter.h"
#include "Displays/Waveform/WaveformComponent.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Harness/RealtimeWatch.h"
#include "Harness/Rig.h"

#include <thread>

namespace fendracor
{
namespace
{

/** An analyser on screen and fed by a processor. Its plot is the picture's own size, 512 by 500 at (10, 10). */
struct AnalyserOnScreen : testing::Test
{
    AnalyserOnScreen()
    {
        analyser.setSize (532, 528);
        panel.setSize (532, 528);
        panel.addAndMakeVisible (analyser);
        panel.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        panel.setVisible (true);
        rig.processor.mainAnalyser.set (&analyser);
    }

    ~AnalyserOnScreen() override { rig.processor.detachAnalyser (analyser); }

    /** Plays the signal again each time that a while has passed without a new picture, so that the picture, which
        scrolls by the audio played, does not run far ahead.
    */
    [[nodiscard]] bool playUntilDrawn (const Signal& signal)
    {
        const auto before = repaints;

        for (int attempt = 0; attempt < 200; ++attempt)
        {
            rig.play (signal);

            if (pumpUntil ([&] { return repaints > before; }, 100))
                return true;
        }

        return false;
    }

    Rig rig;
    juce::Component panel;
    FFTVisualizer analyser;
    const int& repaints = RepaintCounter::attachTo (analyser);
};

using AnalyserOnScreenThreads = AnalyserOnScreen;

TEST_F (AnalyserOnScreen, AToneLightsItsOwnGridLineAndFollowsTheRate)
{
    for (const auto rate : { 44100.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        rig.prepare (rate);

        // Twice, since a spectrum from before the change may still be waiting.
        for (int step = 0; step < 2; ++step)
            ASSERT_TRUE (playUntilDrawn (tone (1000.0, 0.1f, 4096, rate)));

        const auto picture = pictureOf (analyser);
        const auto columnOf = [&] (double hz) { return 10 + (int) (512 * std::log (hz / 20) / std::log (rate / 40)); };
        const auto brightnessNear = [&] (double hz)
        { return picture.getPixelAt (columnOf (hz) + 2, 504).getBrightness(); };

        EXPECT_GT (brightnessNear (1000.0), 0.7f);
        EXPECT_LT (brightnessNear (460.0), 0.4f);
        EXPECT_LT (brightnessNear (2000.0), 0.4f);
        EXPECT_NE (picture.getPixelAt (columnOf (1000.0), 20), juce::Colours::black) << "the grid line";
        EXPECT_EQ (picture.getPixelAt (columnOf (1000.0) + 3, 20), juce::Colours::black);
    }
}

TEST_F (AnalyserOnScreen, RepaintsOnlyWithSomethingNewAndWhileItCanBeSeen)
{
    const auto signal = tone (1000.0, 0.5f, 1024);
    ASSERT_TRUE (playUntilDrawn (signal));
    pumpMessages (100);

    auto before = repaints;
    pumpMessages (100);
    EXPECT_EQ (repaints, before);

    panel.setVisible (false);
    before = repaints;

    for (int block = 0; block < 5; ++block)
    {
        rig.play (signal);
        pumpMessages (20);
    }

    EXPECT_EQ (repaints, before);

    panel.setVisible (true);
    EXPECT_TRUE (playUntilDrawn (signal));
}

TEST_F (AnalyserOnScreen, FeedingNeitherAllocatesNorLocksEvenAtANewRate)
{
    const auto signal = tone (1000.0, 0.5f, 8192);
    ASSERT_TRUE (playUntilDrawn (signal));

    const auto violations = watchRealtime (
        [&]
        {
            analyser.setSampleRate (192000.0);
            analyser.pushInputSample (signal);
            analyser.pushOutputSample (signal);
        });

    EXPECT_EQ (violations.heapCalls, 0);
    EXPECT_EQ (violations.locks, 0);
}

TEST_F (AnalyserOnScreen, AnOpenWindowCostsTheAudioThreadNoAllocationOrLock)
{
    const auto waveform = std::make_shared<WaveformComponent> (rig.processor);
    FFTVisualizer hidden;
    const juce::ScopeGuard detach { [&]
                                    {
                                        rig.processor.detachAnalyser (hidden);
                                        rig.processor.setWaveformComponent (nullptr);
                                    } };

    rig.processor.sidechainAnalyser.set (&hidden);
    ASSERT_TRUE (playUntilDrawn (tone (1000.0, 0.5f, 1024)));
    waveform->setSize (1000, 441);
    waveform->setSampleRate (48000.0);
    rig.processor.setWaveformComponent (waveform);

    // The analysers learn of the new rate inside the first block.
    rig.prepare (96000.0);
    juce::AudioBuffer<float> buffer (2, 8192);
    juce::MidiBuffer midi;

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, 0.5f * std::sin ((float) i * 0.065f));

    std::vector<juce::AudioBuffer<float>> blocks;

    for (const auto blockSize : { 8192, 512, 7, 8192, 3000 })
        blocks.emplace_back (buffer.getArrayOfWritePointers(), 2, blockSize);

    const auto repaintsBefore = repaints;
    const auto violations = watchRealtime (
        [&]
        {
            for (auto& block : blocks)
                rig.processor.processBlock (block, midi);
        });

    EXPECT_EQ (violations.heapCalls, 0);
    EXPECT_EQ (violations.locks, 0);

    waveform->timerCallback();
    EXPECT_GT (peakOf (waveform->getHistory().read (Trace::output)), 0.1f) << "the waveform was fed";
    EXPECT_TRUE (pumpUntil ([&] { return repaints > repaintsBefore; })) << "the analyser was fed";
}

TEST_F (AnalyserOnScreenThreads, DrawsWhileTheAudioThreadPlays)
{
    const std::jthread audio (
        [this, signal = tone (1000.0, 0.5f, 2048)] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                rig.play (signal);
        });

    EXPECT_TRUE (pumpUntil ([&] { return repaints >= 10; }));
}

/** How far up from the bottom of the plot, in its pixels, the lowest row of a 1 kHz tone lies; the plot's height if
    there is none.
*/
int risenRows (FFTVisualizer& analyser, double rate)
{
    constexpr int plotTop = 10, plotBottom = 509;

    // Beside the tone's grid line.
    const auto picture = pictureOf (analyser);
    const auto column = 12 + (int) (512 * std::log (1000.0 / 20) / std::log (rate / 40));
    auto y = plotBottom;

    while (y >= plotTop && picture.getPixelAt (column, y).getBrightness() < 0.5f)
        --y;

    return plotBottom - y;
}

/** The rows a second of audio that the picture scrolls by: a tone, then silence at the pace it would be played,
    and how far the tone's last row has moved up.
*/
double measureRowsPerSecond (FFTVisualizer& analyser, const int& repaints, double rate)
{
    constexpr int frame = (int) Spectrum::frameSize, plotHeight = 500;
    const auto rows = std::clamp (analyser.getTimeWindow() / 2, 128, 512);
    const auto frameMs = 1000.0 * frame / rate;
    const auto silentFrames = (int) (0.8 * analyser.getTimeWindow() / frameMs);

    const auto pushUntilDrawn = [&] (const Signal& signal)
    {
        const auto before = repaints;
        analyser.pushOutputSample (signal);
        return pumpUntil ([&] { return repaints > before; });
    };

    analyser.setSampleRate (rate);

    // The first spectrum at a new rate starts the picture afresh.
    for (int i = 0; i < 3; ++i)
        if (! pushUntilDrawn (tone (1000.0, 0.5f, frame, rate)))
            return 0.0;

    for (int i = 0; i < silentFrames - 1; ++i)
    {
        analyser.pushOutputSample (steady (0.0f, frame));
        pumpMessages (std::max (1, juce::roundToInt (frameMs)));
    }

    if (! pushUntilDrawn (steady (0.0f, frame)))
        return 0.0;

    return risenRows (analyser, rate) * rows / plotHeight / (silentFrames * frame / rate);
}

TEST_F (AnalyserOnScreen, ScrollsAtTheSpeedThatItsTimeLabelsSay)
{
    rig.processor.detachAnalyser (analyser); // Fed here alone
    pumpMessages (100);

    for (const auto windowMs : { 1000, 100 })
    {
        analyser.setTimeWindow (windowMs);
        const auto labelledRowsPerSecond = std::clamp (windowMs / 2, 128, 512) * 1000.0 / windowMs;

        for (const auto rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
        {
            SCOPED_TRACE (testing::Message() << windowMs << " ms at " << rate);
            EXPECT_NEAR (measureRowsPerSecond (analyser, repaints, rate), labelledRowsPerSecond,
                         0.05 * labelledRowsPerSecond);
        }
    }
}

TEST_F (AnalyserOnScreen, BackInSightItShowsTheTimeThatItWasAwayAsBlack)
{
    constexpr double rate = 48000.0;
    rig.processor.detachAnalyser (analyser); // Fed here alone
    analyser.setSampleRate (rate);
    pumpMessages (100); // It analyses once it has seen itself on screen

    // At 1000 ms, a row of the picture and a pixel of the plot are 2 ms of audio.
    for (const auto& [awaySeconds, risen] : { std::pair { 0.4, 200 }, { 1.5, 500 } })
    {
        SCOPED_TRACE (awaySeconds);

        for (int i = 0; i < 3; ++i)
        {
            const auto before = repaints;
            analyser.pushOutputSample (tone (1000.0, 0.5f, (int) Spectrum::frameSize, rate));
            ASSERT_TRUE (pumpUntil ([&] { return repaints > before; }));
        }

        ASSERT_EQ (risenRows (analyser, rate), 0);

        panel.setVisible (false);
        pumpMessages (100);
        analyser.pushOutputSample (steady (0.0f, (int) (awaySeconds * rate)));
        panel.setVisible (true);

        EXPECT_TRUE (pumpUntil ([&] { return risenRows (analyser, rate) > 0; }, 3000));
        EXPECT_NEAR (risenRows (analyser, rate), risen, 1);
    }
}

TEST (FFTVisualizer, ReportsOnlyANewTimeWindowSoThatAnEchoEnds)
{
    FFTVisualizer analyser;
    std::vector<int> reported;

    analyser.onTimeWindowChanged = [&] (int milliseconds)
    {
        reported.push_back (milliseconds);
        analyser.setTimeWindow (milliseconds);
    };

    for (const auto milliseconds : { 1000, 1100, 1200, 1200 })
        analyser.setTimeWindow (milliseconds);

    EXPECT_THAT (reported, testing::ElementsAre (1100, 1200));
}

} // namespace
} // namespace fendracor
