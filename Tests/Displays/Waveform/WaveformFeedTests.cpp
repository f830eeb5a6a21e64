/*
 * Follows samples from the audio side through the queues into the trace histories, and on to the
 * repainting of the display. The rig's play only runs blocks, while show also lets the timer
 * callback move what was queued into the histories, which read then returns. Since the ramps have
 * no repeated sample, comparing a trace with a slice of its ramp reveals a lost, doubled or
 * shifted sample. The TraceHistory and SampleView tests check the storage itself, mostly against
 * plain copies.
 */
#include "Displays/Waveform/TraceMath.h"
#include "Harness/RealtimeWatch.h"
#include "Settings/GlobalSettings.h"
#include "WaveformRig.h"

#include <thread>

namespace fendracor
{
namespace
{

using testing::Each;
using testing::IsEmpty;

/** Every sample differs from every other. */
Signal ramp (int numSamples, int first = 1)
{
    // Whole numbers below 2^24 divided by a power of two are exact as floats, so traces can be
    // compared for equality. The ramps used here end near 305000.
    Signal signal;

    for (int i = 0; i < numSamples; ++i)
        signal.push_back ((float) (first + i) / (1 << 20));

    return signal;
}

Signal lastOf (const Signal& signal, size_t count, size_t ago = 0)
{
    // Needs at least count plus ago samples. For 1 to 10 with a count of 3 and an ago of 2 the
    // result is 6, 7, 8.
    const auto end = signal.end() - (std::ptrdiff_t) ago;
    return { end - (std::ptrdiff_t) count, end };
}

TEST (WaveformFeed, DelaysAllButTheKeyBy45Milliseconds)
{
    WaveformRig rig;
    rig.processor.selectSidechainSource (SidechainSource::ext);
    const auto input = ramp (50000), key = ramp (50000, 100000);

    // Twice, so that the queue wraps.
    rig.show (input, key);
    // Blocks of 333 do not divide the ramp evenly, so block boundaries fall elsewhere than in the
    // first pass.
    rig.show (input, key, 333);

    // 24000 samples are 500 ms at 48000 Hz. The input and the output end the lag before the newest
    // sample, while the key ends with it.
    EXPECT_EQ (rig.read (Trace::input), lastOf (input, 24000, WaveformRig::lag));
    EXPECT_EQ (rig.read (Trace::output), rig.read (Trace::input));
    EXPECT_EQ (rig.read (Trace::sidechain), lastOf (key, 24000));
    EXPECT_THAT (rig.read (Trace::faderGain), Each (testing::FloatNear (0.251f, 0.03f)));
}

TEST (WaveformFeed, LosesNothingOfTheLargestBlocksAtTheHighestRate)
{
    WaveformRig rig (192000.0);
    const auto input = ramp (5 * 8192);
    rig.show (input, {}, 8192);

    // 500 ms would be 96000 samples at this rate, so the limit of 30000 applies. The delay is 45
    // ms, 8640 samples, less one. Together they need 38639 of the 40960 samples played.
    EXPECT_EQ (rig.read (Trace::input), lastOf (input, 30000, 8639));
    EXPECT_EQ (rig.read (Trace::output), rig.read (Trace::input));
}

TEST (WaveformFeed, AnOverflowDropsTheSameBlocksFromEveryTrace)
{
    WaveformRig rig;

    // With the main input as the key, the sidechain's queue still has room when the others are full.
    rig.play (ramp (TraceQueue::capacity - 1000));
    // The key's queue starts to fill only now, while the other queues have about 1000 places left,
    // because play has not let the timer empty them.
    rig.processor.selectSidechainSource (SidechainSource::ext);
    const auto overflowing = ramp (5000, 200000), later = ramp (5000, 300000);
    rig.show (overflowing, overflowing);
    rig.show (later, later);

    const auto key = rig.read (Trace::sidechain);
    // The key must hold all of the later ramp and a part of the overflowing one: some blocks
    // fitted and the rest were dropped.
    ASSERT_GT (key.size(), later.size());
    ASSERT_LT (key.size(), later.size() + overflowing.size());

    // The newest samples of the key have no counterpart in the delayed input yet, so the
    // comparison stops that far before the key's end.
    const auto inView = key.size() - WaveformRig::lag;
    EXPECT_EQ (lastOf (rig.read (Trace::input), inView), lastOf (key, inView, WaveformRig::lag));
    EXPECT_EQ (rig.read (Trace::output), rig.read (Trace::input));
}

TEST (WaveformFeed, ATickInsideABlockDoesNotShowItsInputAheadOfItsOutput)
{
    WaveformRig rig;
    const auto block = ramp (4000);

    // Input without its output is what the timer finds when it fires between the two pushes of one
    // block. The samples must wait until the output arrives.
    rig.waveform->pushInputSample (block);
    rig.waveform->timerCallback();
    EXPECT_THAT (rig.read (Trace::input), Each (0.0f));

    rig.waveform->pushOutputSample (block);
    rig.waveform->timerCallback();
    // 4000 samples are more than the delay, so some of the ramp has come into view.
    EXPECT_GT (rig.read (Trace::input).back(), 0.0f);
    EXPECT_EQ (rig.read (Trace::output), rig.read (Trace::input));
}

TEST (WaveformFeed, EachStateStopsItsOwnTraces)
{
    const struct
    {
        const char* state;
        std::function<void (WaveformRig&)> enter;
        // Indexed by the numeric value of Trace; true means that new audio changes that trace.
        std::array<bool, numTraces> moves;
    } cases[] {
        { "playing", [] (auto&) {}, { true, true, true, true } },
        { "stopped", [] (auto& rig) { rig.transport.playing = false; }, { false, false, false, false } },
        { "suspended", [] (auto& rig) { rig.waveform->suspended = true; }, { false, false, false, false } },
        { "focus", [] (auto& rig) { rig.waveform->setFocusMode (true); }, { true, true, false, false } },
        { "self key", [] (auto& rig) { rig.processor.resetSidechainToSelf(); }, { true, true, true, false } },
    };

    for (const auto& [state, enter, moves] : cases)
    {
        WaveformRig rig;
        rig.processor.selectSidechainSource (SidechainSource::bus);
        enter (rig);
        // Lets the state take effect first, so that a change on entering it is not mistaken for
        // moving samples.
        rig.show (steady (0.5f, 5000), steady (0.5f, 5000), 64);
        // A copy of its own, as auto drops a reference; it must not follow the live history. The
        // signal is constant, but 10000 samples do not fill the 24000 in view, so a moving trace
        // still changes where the silence ends.
        const auto before = rig.waveform->getHistory();
        rig.show (steady (0.5f, 5000), steady (0.5f, 5000));

        for (size_t trace = 0; trace < numTraces; ++trace)
            EXPECT_EQ (rig.read ((Trace) trace) != before.read ((Trace) trace), moves[trace]) << state << trace;
    }
}

TEST (WaveformFeed, FollowsTheHostToAnotherRate)
{
    WaveformRig rig;
    rig.prepare (22050.0);
    // The new rate reaches the history through the message loop, so the test has to run it before
    // it plays on. 500 ms at 22050 Hz are 11025 samples.
    ASSERT_TRUE (pumpUntil ([&] { return rig.read (Trace::input).size() == 11025; }));

    const auto input = ramp (20000);
    rig.show (input);
    // 45 ms are 992.25 samples at this rate; the whole part less one gives 991.
    EXPECT_EQ (rig.read (Trace::input), lastOf (input, 11025, 991));
}

TEST (WaveformFeed, NeitherAllocatesNorLocks)
{
    WaveformRig rig;
    rig.processor.selectSidechainSource (SidechainSource::ext);
    juce::AudioBuffer<float> buffer (4, 8192);
    juce::MidiBuffer midi;
    // The buffers are made and cleared ahead of the watch, so that their own memory is not
    // counted.
    buffer.clear();

    const auto violations = watchRealtime (
        [&]
        {
            for (int block = 0; block < 30; ++block)
            {
                // Blocks 0, 5, 10 and so on are stopped, which puts both stopping and starting
                // under the watch.
                rig.transport.playing = block % 5 != 0;
                rig.processor.processBlock (buffer, midi);
                rig.waveform->markDirty();
            }
        });

    EXPECT_EQ (violations.heapCalls, 0);
    EXPECT_EQ (violations.locks, 0);
}

TEST (WaveformFeedThreads, StaysInStepWhileAudioRuns)
{
    WaveformRig rig;
    const auto input = ramp (20000, 10000); // Loud enough for the engine not to take a block for silence

    {
        // The thread stops and joins when the enclosing scope ends. The last timer callback and
        // the comparison therefore run with no audio coming in.
        const std::jthread audio (
            [&] (const std::stop_token& stop)
            {
                while (! stop.stop_requested())
                    rig.play (input, {}, 100);
            });

        for (int round = 0; round < 20; ++round)
        {
            const auto before = rig.read (Trace::input);
            // Waits for samples to arrive in every round, so that switching focus mode and
            // painting really overlap with the audio.
            ASSERT_TRUE (pumpUntil ([&] { return rig.read (Trace::input) != before; }));
            rig.waveform->setFocusMode (round % 2 == 0);
            rig.picture();
        }
    }

    rig.waveform->timerCallback();
    EXPECT_EQ (rig.read (Trace::output), rig.read (Trace::input));
}

TEST (TraceHistory, LengthFollowsTheRateAndTheWindowWithinLimits)
{
    // The length is rate times window, kept between 100 and 30000: 44100 Hz over 1 ms would be 44
    // samples and gives 100. For 8000 Hz and 2000 ms the 12000 samples are those of 1500 ms, so
    // the window is limited too. A rate of zero or NaN gives the shortest length.
    const std::tuple<double, int, size_t> cases[] { { 44100.0, 500, 22050 }, { 44100.0, 1000, 30000 },
                                                    { 44100.0, 1, 100 },     { 8000.0, 2000, 12000 },
                                                    { 0.0, 500, 100 },       { std::nan (""), 500, 100 },
                                                    { 1.0e300, 1200, 30000 } };

    for (const auto& [rate, window, length] : cases)
    {
        TraceHistory history;
        history.setSampleRate (rate);
        history.updateDisplaySize (window);
        EXPECT_EQ (history.sizeOf (Trace::output), length) << rate << " Hz, " << window << " ms";
    }
}

TEST (TraceHistory, ShrinkingKeepsTheOldestSamplesOfEveryTrace)
{
    TraceHistory history;
    history.setSampleRate (1000.0);
    history.updateDisplaySize (500);

    for (const auto trace : { Trace::input, Trace::sidechain })
        history.append (trace, ramp (700));

    history.updateDisplaySize (200);
    // After 700 samples a history of 500 begins at 201, and the input, 44 samples late at 1000 Hz,
    // at 157. Cutting to 200 keeps those first samples.
    EXPECT_EQ (history.read (Trace::input), ramp (200, 201 - 44));
    EXPECT_EQ (history.read (Trace::sidechain), ramp (200, 201));
}

/** A ring of 1 to 10 whose oldest sample, 1, lies in its middle, so that reading it in place needs both halves. */
SampleRing wrappedRing()
{
    SampleRing ring;

    // Fourteen values go into ten places: 7 to 10 overwrite -3 to 0, which leaves 1 in the fifth
    // place, with 1 to 6 in one half and 7 to 10 in the other.
    for (int i = -3; i <= 10; ++i)
        ring.append ((float) i, 10);

    return ring;
}

Signal shiftedCopy (Signal samples, size_t distance)
{
    // The size is taken before the insertion, so that the cut removes as many samples at the end
    // as came in at the front: 1 to 10 shifted by 3 becomes three zeros and 1 to 7. A distance
    // beyond the size leaves only zeros.
    const auto size = samples.size();
    samples.insert (samples.begin(), distance, 0.0f);
    samples.resize (size);
    return samples;
}

TEST (SampleView, ReadsTheRingInPlaceAsACopyWould)
{
    const auto ring = wrappedRing();
    ASSERT_EQ (ring.toVector(), (Signal { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));

    // Silence in front, and the cut reaching into the newer half, into the older one, or past the end.
    for (const size_t distance : { 0u, 3u, 7u, 10u, 25u })
    {
        const auto view = ring.view().shiftedRight (distance);
        const auto expected = shiftedCopy (ring.toVector(), distance);
        ASSERT_EQ (view.size(), expected.size()) << distance;
        EXPECT_EQ (view.toVector(), expected) << distance;

        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ (view[i], expected[i]) << distance << " at " << i;

        // Shifting twice silences as much as shifting once by both.
        EXPECT_EQ (view.shiftedRight (2).toVector(), shiftedCopy (ring.toVector(), distance + 2)) << distance;
    }

    EXPECT_TRUE (SampleRing().view().empty());
    EXPECT_EQ (SampleRing().view().shiftedRight (5).size(), 0u);
}

TEST (SampleView, FindsTheFirstMatchingMagnitudeFromAnyStart)
{
    const auto ring = wrappedRing();
    const auto view = ring.view().shiftedRight (3);
    const auto copy = view.toVector();

    const auto findInCopy = [&] (size_t from, auto matches) -> std::optional<size_t>
    {
        for (auto i = from; i < copy.size(); ++i)
            if (matches (std::abs (copy[i])))
                return i;

        return {};
    };

    // Seen over three zeros and 1 to 7, these match first at index 3, first at index 7, only
    // within the silence, and nowhere.
    const std::function<bool (float)> predicates[] { [] (float level) { return level > 0.5f; },
                                                     [] (float level) { return level > 4.5f; },
                                                     [] (float level) { return level < 0.5f; },
                                                     [] (float level) { return level > 100.0f; } };

    // Goes one past the size, since a search that starts beyond the end has to find nothing rather
    // than read there.
    for (size_t from = 0; from <= copy.size() + 1; ++from)
        for (size_t p = 0; p < std::size (predicates); ++p)
            EXPECT_EQ (view.findMagnitude (from, predicates[p]), findInCopy (from, predicates[p]))
                << "from " << from << ", predicate " << p;
}

TEST (SampleView, FindsALoneLoudSampleWhereverItLies)
{
    // Long enough that the search goes by blocks, wrapped so that it crosses from one half into the other.
    constexpr size_t size = 203, wrap = 77, silence = 5;

    for (const size_t loud : { 5u,   6u,   20u,  21u,  36u,  37u,  68u,  69u,  70u,  130u,
                               131u, 132u, 145u, 146u, 147u, 160u, 194u, 195u, 197u, 202u })
    {
        SampleRing ring;

        // The ring keeps the samples from i = 77 on, and the view puts five zeros in front, so
        // sample i appears at index i - 77 + 5. The older half fills indices 5 to 130 and the
        // newer one starts at 131, which is why the positions above crowd around there.
        for (size_t i = 0; i < size + wrap; ++i)
            ring.append (i + silence == loud + wrap ? -0.9f : 0.01f, size);

        const auto view = ring.view().shiftedRight (silence);
        ASSERT_EQ (view[loud], -0.9f) << loud;
        const auto isLoud = [] (float level) { return level > 0.5f; };

        // The search includes its starting index: from the loud sample itself it is still found,
        // from the next one no longer.
        for (size_t from = 0; from <= size; ++from)
            ASSERT_EQ (view.findMagnitude (from, isLoud), from <= loud ? std::optional (loud) : std::nullopt)
                << loud << " from " << from;
    }
}

TEST (SampleView, DecimatesAsTheCopyWould)
{
    SampleRing ring;

    for (int i = 0; i < 1300; ++i)
        ring.append (std::sin ((float) i * 0.37f) * (float) (i % 17), 1000);

    // Reaches from no silence to nothing but silence, and from a single vertex to more vertices
    // than samples.
    for (const size_t distance : { 0u, 1u, 333u, 999u, 1000u })
        for (const int vertices : { 1, 7, 100, 499, 1000, 2000 })
        {
            const auto view = ring.view().shiftedRight (distance);
            EXPECT_EQ (decimate (view, vertices), decimate (view.toVector(), vertices)) << distance << ", " << vertices;
        }
}

TEST (WaveformFeed, ClearsTheKeyAndTakesAPreview)
{
    WaveformRig rig;
    rig.processor.selectSidechainSource (SidechainSource::ext);
    rig.play (ramp (1000), ramp (1000));
    // The played key is still queued here, as no timer callback has run. Clearing must discard it
    // too, or the next callback would bring it back.
    rig.waveform->clearSidechainTrace();
    rig.waveform->timerCallback();
    EXPECT_THAT (rig.read (Trace::sidechain), IsEmpty());

    rig.waveform->applyPreviewFaderTrace (ramp (20));
    // A preview shorter than the minimum length of 100 is filled up with zeros.
    EXPECT_EQ (rig.read (Trace::faderGain), ramp (20) + steady (0.0f, 80));

    rig.waveform->setFocusMode (true);
    rig.waveform->applyPreviewFaderTrace (ramp (200));
    // In focus mode the whole trace takes the preview's last value.
    EXPECT_EQ (rig.read (Trace::faderGain), steady (ramp (200).back(), 200));
}

TEST (WaveformRefresh, PaintsOnlyWhatIsNewAndShowing)
{
    Rig rig;
    const auto waveform = std::make_shared<WaveformComponent> (rig.processor);
    // Runs before the component and the rig are destroyed, so the processor no longer refers to
    // the component by then.
    const juce::ScopeGuard detach { [&] { rig.processor.setWaveformComponent (nullptr); } };
    rig.processor.setWaveformComponent (waveform);
    waveform->setSampleRate (48000.0);
    waveform->setSize (200, 100);

    juce::Component window;
    window.setSize (200, 100);
    window.addAndMakeVisible (*waveform);
    window.addToDesktop (0);
    window.setVisible (true);

    // Painting the window draws the waveform's picture again only if something in it has changed.
    const auto paintsAfter = [&] (const std::function<void()>& change)
    {
        // Takes care of whatever is still pending before counting, so that the difference belongs
        // to the change alone. The second callback and painting then give the change its chance to
        // be drawn.
        waveform->timerCallback();
        pictureOf (window);
        const auto before = waveform->getNumPicturesDrawn();
        change();
        waveform->timerCallback();
        pictureOf (window);
        return waveform->getNumPicturesDrawn() - before;
    };

    const auto playBlocks = [&] { rig.play (ramp (2000)); };

    EXPECT_EQ (paintsAfter (playBlocks), 1);
    EXPECT_EQ (waveform->getTimerInterval(), 16);
    EXPECT_EQ (paintsAfter (playBlocks), 1);
    EXPECT_EQ (paintsAfter ([] {}), 0);

    rig.transport.playing = false;
    // The first blocks after the transport stops still cause one picture, for the change of state;
    // from then on samples cause none and the timer slows down to 33 ms.
    EXPECT_EQ (paintsAfter (playBlocks), 1);
    EXPECT_EQ (waveform->getTimerInterval(), 33);
    EXPECT_EQ (paintsAfter (playBlocks), 0);
    EXPECT_EQ (paintsAfter ([&] { rig.set (ParamID::knee, -6.0f); }), 1);
    EXPECT_EQ (paintsAfter ([] { GlobalSettings::getInstance().setTheme (6); }), 1);

    // The timer alone gets new samples onto the screen.
    rig.transport.playing = true;

    for (int round = 0; round < 3; ++round)
    {
        const auto before = waveform->getNumPicturesDrawn();
        playBlocks();
        ASSERT_TRUE (pumpUntil ([&] { return waveform->getNumPicturesDrawn() > before; }));
    }

    window.removeFromDesktop();
    // Paints what was pending, so that the count below starts from a finished picture.
    pictureOf (window);
    const auto beforeHiding = waveform->getNumPicturesDrawn();
    playBlocks();
    waveform->timerCallback();
    EXPECT_EQ (waveform->getNumPicturesDrawn(), beforeHiding);

    pictureOf (window);
    EXPECT_EQ (waveform->getNumPicturesDrawn(), beforeHiding + 1) << "what came in meanwhile must show";
}

} // namespace
} // namespace fendracor
