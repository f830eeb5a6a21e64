/*
 * Drives the whole processor with steady levels, clicks and tones, and checks the gain, the meters
 * and the state that result. The Gate fixture prepares a closed gate at 48 kHz, and each call to
 * rig.play() goes on from where the one before it stopped. The order and the length of the calls
 * therefore decide which phase of attack, hold or release is measured. A call to rig.prepare()
 * starts the gate afresh.
 */
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Processor/Engine/Decibels.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

using namespace ParamID;

// Samples in a millisecond at 48 kHz, so it holds only while the rig runs at that rate.
constexpr int ms = 48;
// As levels, 0.5 is about -6 dB and 0.01 is -40 dB, well to either side of the -20 dB threshold.
// As a gain, 0.01 is the fixture's floor.
constexpr float loud = 0.5f, quiet = 0.01f, closed = 0.01f;

/** A gate with its threshold at -20 dB and its floor at -40 dB. */
struct Gate : testing::Test
{
    Gate()
    {
        rig.set ({ { threshold, -20 }, { range, -40 }, { attack, 10 }, { hold, 50 }, { release, 100 } });
        rig.prepare (48000.0);
    }

    float gainDbAfter (float level, int milliseconds)
    {
        // Takes the gain of the last sample alone, so it tells where the fader stands at the end
        // of the stretch.
        return toDecibels (rig.play (steady (level, milliseconds * ms)).back() / level);
    }

    Rig rig { 48000.0, true };
    PluginProcessor& processor = rig.processor;
};

TEST_F (Gate, AnActivationClosesTheFaderAtOnce)
{
    EXPECT_NEAR (processor.currentFaderGain, closed, 1.0e-6);
    EXPECT_NEAR (rig.play (steady (quiet, 1)).front(), quiet * closed, 1.0e-7) << "from the first sample";
}

TEST_F (Gate, RunsThroughAttackHoldAndRelease)
{
    EXPECT_NEAR (gainDbAfter (quiet, 20), -40, 0.01);
    // The times add up over these calls. The attack takes 5 ms here and 5 ms of the next call,
    // which leaves 5 ms of hold. Another 44 ms reach 49 of the 50 ms of hold. The next 51 ms end
    // the hold and run 50 ms of the release, which is half of the way to -40 dB.
    EXPECT_NEAR (gainDbAfter (loud, 5), -20, 0.1) << "half of the attack";
    EXPECT_NEAR (gainDbAfter (quiet, 10), 0, 0.01) << "the attack ends whatever the level does";
    EXPECT_NEAR (gainDbAfter (quiet, 44), 0, 0.01) << "the end of the hold";
    EXPECT_NEAR (gainDbAfter (quiet, 51), -20, 0.1) << "half of the release";
    EXPECT_NEAR (gainDbAfter (quiet, 51), -40, 0.01);
}

TEST_F (Gate, WithoutHoldStaysOpenDownToTheHysteresis)
{
    rig.set ({ { hold, 0 }, { hysteresis, -6 } });
    rig.play (steady (loud, 20 * ms));

    // The gate opens above -20 dB and closes at -26 dB. At -23 dB it is (-23 + 26) / 6 = 0.5 of
    // the way up that span, and it stays open.
    EXPECT_NEAR (gainDbAfter (toGain (-23), 300), 0, 0.01);
    EXPECT_NEAR (processor.hysteresisPosition, 0.5, 0.001);
    EXPECT_NEAR (gainDbAfter (toGain (-27), 300), -40, 0.01);
}

TEST_F (Gate, ReverseFollowsItsParameterAndSurvivesAChangeOfRate)
{
    rig.set (reverse, 1);
    rig.prepare (48000.0);

    EXPECT_NEAR (gainDbAfter (quiet, 20), 0, 0.01);
    // 0.5 lies about 14 dB over the threshold, and a tenth of that is the 1.4 dB.
    EXPECT_NEAR (gainDbAfter (loud, 20), -40 + 1.4, 0.01) << "the floor, and a tenth of the excess over the threshold";
}

TEST_F (Gate, AReleaseThatIsLengthenedKeepsItsPlace)
{
    // 10 ms of attack and 50 ms of hold leave 50 ms of the release, which is half of it. Half of
    // 400 ms is 200 ms, and the 100 ms played below bring that to 300 ms, or -30 dB.
    rig.play (steady (loud, 10 * ms) + steady (quiet, 100 * ms));
    rig.set (release, 200);
    rig.set (release, 400);

    EXPECT_NEAR (gainDbAfter (quiet, 100), -30, 0.1) << "from a half to three quarters";
}

TEST_F (Gate, AResetDropsTheMovementThatWasRunning)
{
    rig.play (steady (loud, 20 * ms));
    processor.resetGateState();

    EXPECT_NEAR (processor.currentFaderGain, closed, 1.0e-6);
    EXPECT_NEAR (peakOf (rig.play (steady (quiet, 20 * ms))), quiet * closed, 1.0e-6);
}

TEST_F (Gate, OnlyThePeakModesOpenOnAClick)
{
    // The quiet lead fills the RMS window. One sample of 0.5 among 239 of 0.01 has an RMS of about
    // 0.034, below the threshold of 0.1. The 30 ms after the click end within the hold, so a gate
    // that opened is still open at the last sample.
    const auto click = steady (quiet, 50 * ms) + steady (loud, 1) + steady (quiet, 30 * ms);

    for (const auto& [step, code] : { std::pair { 1.0f, 1 }, { 2.99f, 40 }, { 3.0f, 3 }, { 4.0f, 4 }, { 5.0f, 5 } })
    {
        rig.set (detect, step);
        rig.prepare (48000.0);

        // A closed gate gives 0.0001 here and an open one 0.01, so twice the closed level tells
        // them apart.
        EXPECT_EQ (rig.play (click).back() > 2 * quiet * closed, step < 3) << step;
        EXPECT_EQ (processor.currentDetectionMode, code);
    }
}

TEST_F (Gate, AnExternalKeyReplacesTheInput)
{
    for (const auto source : { SidechainSource::ext, SidechainSource::bus })
    {
        rig.set (sidechainSource, (float) source);
        rig.prepare (48000.0);

        EXPECT_NEAR (rig.play (steady (loud, 30 * ms)).back(), loud * closed, 1.0e-6);
        EXPECT_NEAR (rig.play (steady (quiet, 30 * ms), steady (loud, 30 * ms)).back(), quiet, 1.0e-6);
    }
}

TEST_F (Gate, KeyFiltersStayStableAboveHalfTheSampleRate)
{
    processor.sidechainFilterBypass = false;
    processor.sidechainLPFOnly = true;
    rig.prepare (32000.0);

    // The low-pass stands at 20 kHz while half of the sample rate is 16 kHz. The key must still
    // open the gate without growing past full scale, and the setting itself must come through
    // unchanged.
    EXPECT_NEAR (gainDbAfter (loud, 20), 0, 0.01);
    EXPECT_LT (processor.heldPeakLevel, 1.0f);
    EXPECT_EQ (processor.sidechainLPFHz, 20000.0f);
}

TEST_F (Gate, WorksOnAfterNonFiniteInput)
{
    const Signal broken { NAN, INFINITY, -INFINITY, 3.0e38f };
    processor.sidechainFilterBypass = false;
    processor.sidechainLPFOnly = true;
    processor.setAmbienceMode (AmbienceMode::smallRoom);

    for (const auto step : { 1.0f, 3.0f, 5.0f })
    {
        rig.set (detect, step);
        const auto output = rig.play (steady (loud, ms) + broken + steady (loud, 50 * ms));

        EXPECT_TRUE (std::ranges::all_of (output, [] (float sample) { return std::isfinite (sample); }));
        // Skips the first 20 ms, which leaves the attack time to finish after the broken samples.
        EXPECT_GT (peakOf (output, 20 * ms), loud / 2);
        EXPECT_NEAR (processor.keyLevelMeter, loud, 0.1);

        // The rounds share one gate, so it has to close fully before the next detection mode is
        // tried.
        rig.play (steady (quiet, 1500 * ms));
        EXPECT_NEAR (processor.currentFaderGain, closed, 1.0e-6);
    }
}

TEST_F (Gate, AVeryQuietBlockIsSilentUnlessBypassed)
{
    // The limit is a block peak of 0.001: at that level the block is silenced, and just above it
    // the closed gate still lets a little through.
    EXPECT_EQ (peakOf (rig.play (steady (0.001f, 512))), 0.0f);
    EXPECT_GT (peakOf (rig.play (steady (0.0011f, 512))), 0.0f);

    rig.set ({ { bypass, 1 }, { inputGain, 6 } });
    EXPECT_NEAR (rig.play (steady (0.0001f, 512)).back(), 0.0001995, 1.0e-7);
    EXPECT_NEAR (rig.play (steady (1.0f, 512)).back(), 1.995, 1.0e-3) << "no limit either";
}

TEST_F (Gate, LimitsItsOutputAndMutesRunaways)
{
    // Opens the gate first, so that the samples below meet the output limits at unity gain. Peaks
    // above 1 are cut to 1, but 12 lies beyond the runaway limit of 10 and becomes 0.
    rig.play (steady (loud, 20 * ms));
    EXPECT_THAT (rig.play ({ 1.5f, -1.5f, 12.0f, 0.25f }),
                 testing::ElementsAre (1.0f, -1.0f, 0.0f, testing::FloatNear (0.25f, 1.0e-6f)));
}

TEST_F (Gate, WithTheMainOutputOffOnlyTheAmbienceTailIsHeard)
{
    // Plays the tone once with the main output on and once with it off, and returns the peak of
    // the second stretch only.
    const auto tailAfterMuting = [&]
    {
        rig.set (mainOutput, 1);
        rig.play (tone (440, loud, 50 * ms));
        rig.set (mainOutput, 0);
        return peakOf (rig.play (tone (440, loud, 50 * ms)));
    };

    EXPECT_EQ (tailAfterMuting(), 0.0f);

    processor.setAmbienceMode (AmbienceMode::mediumRoom);
    EXPECT_GT (tailAfterMuting(), 0.01f);

    processor.ambienceWetLevel = 0.0f;
    EXPECT_EQ (tailAfterMuting(), 0.0f);
}

TEST (OutputMeter, FollowsWhatIsHeard)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, float>> parameters;
        int ambienceMode;
        Signal input;
        bool heard;
    } cases[] {
        { "bypassed below the threshold", { { bypass, 1 }, { range, -60 } }, 0, tone (440, quiet, 200 * ms), true },
        { "the ambience after the gate closed",
          { { range, -75 } },
          2,
          tone (440, loud, 100 * ms) + steady (0, 100 * ms),
          true },
        { "silence behind a closed gate",
          { { range, -75 } },
          0,
          tone (440, loud, 100 * ms) + steady (0, 250 * ms),
          false },
    };

    for (const auto& [name, parameters, ambienceMode, input, heard] : cases)
    {
        SCOPED_TRACE (name);
        Rig rig;
        rig.set ({ { threshold, -20 }, { hold, 0 }, { release, 10 } });

        // Applied after the common settings, so that a case can override them.
        for (const auto& [id, value] : parameters)
            rig.set (id, value);

        rig.change ({ .ambienceMode = ambienceMode, .ambienceWetLevel = 1.0f });
        const auto output = rig.play (input);
        const auto lastMillisecond = peakOf (output, output.size() - ms);
        const auto meter = rig.processor.outputLevelMeter.load();

        // Makes sure that the rest of the case is about a closed gate. The highest floor among the
        // cases, -60 dB, is a gain of 0.001.
        ASSERT_LT (rig.processor.currentFaderGain, 0.001f + 1.0e-6f) << "the fader is closed";

        if (heard)
        {
            EXPECT_GT (lastMillisecond, 1.0e-3f);
            EXPECT_GT (meter, 0.9f * lastMillisecond);
            // The meter falls gradually, so it may still reflect a peak from the last 20 ms, but
            // nothing much above that.
            EXPECT_LT (meter, 1.2f * peakOf (output, output.size() - 20 * ms));
        }
        else
        {
            EXPECT_EQ (lastMillisecond, 0.0f);
            EXPECT_LT (meter, 1.0e-3f);
        }
    }
}

TEST_F (Gate, TimesAStretchOverTheThresholdOnceItHasEnded)
{
    rig.play (steady (quiet, 100) + steady (loud, 4800));
    EXPECT_EQ (processor.lastOverThresholdMs, 0.0f);

    // One quiet sample ends the stretch of 4800 samples, which is 100 ms. The 100 loud samples
    // after it begin a new stretch that has not ended, so they must not replace the readout.
    rig.play (steady (quiet, 1) + steady (loud, 100));
    EXPECT_EQ (processor.lastOverThresholdMs, 100.0f);
}

TEST_F (Gate, ThePeakReadoutHoldsForThreeSecondsThenFallsAsFastAtEveryRate)
{
    for (const auto rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE (rate);
        rig.prepare (rate);
        const auto samplesOf = [rate] (double seconds) { return (int) std::lround (seconds * rate); };
        const auto heldDbAfterSilence = [&] (double seconds)
        {
            rig.play (steady (0.0f, samplesOf (seconds)));
            return toDecibels (processor.heldPeakLevel);
        };

        rig.play (steady (loud, samplesOf (0.01)));
        ASSERT_NEAR (processor.heldPeakLevel, loud, 1.0e-3f);
        const auto peakDb = toDecibels (processor.heldPeakLevel);

        // PlainGate::meter() counts from the first sample of a steady peak. The 10 ms of sound and
        // 2.99 s of silence thus come to 3 s, the last moment at which the level is still held.
        EXPECT_EQ (heldDbAfterSilence (2.99), peakDb) << "held";
        EXPECT_LT (heldDbAfterSilence (0.02), peakDb) << "falling";

        // 0.9999 a sample at 48 kHz.
        const auto before = heldDbAfterSilence (0.1);
        // A factor of 0.9999 loses about 0.000869 dB, and 48000 of them a second make 41.69 dB.
        // Other rates must spread the same fall over their own number of samples.
        EXPECT_NEAR ((heldDbAfterSilence (0.5) - before) / 0.5, -41.69, 0.05) << "dB per second";
    }
}

TEST (Decibels, ALevelIsAboveItsThresholdExactlyWhenItsDecibelsAre)
{
    for (auto thresholdDb = -100.0f; thresholdDb <= 0.0f; thresholdDb += 0.37f)
    {
        const auto level = highestLevelNotAbove (thresholdDb);
        EXPECT_LE (toDecibels (level), thresholdDb);
        // The very next float must already be above the threshold, so comparing levels gives the
        // same answer as comparing their decibels.
        EXPECT_GT (toDecibels (std::nextafter (level, 2.0f)), thresholdDb);
    }
}

} // namespace
} // namespace fendracor
