/*
 * Runs the processor and PlainGate side by side on the same drum hit and demands the same samples
 * and meters from both, in single and double precision. randomise() sets the rig and returns the
 * matching settings, from which the plain gate is built before the rig is prepared. Both then
 * process equal blocks of random length, and their state carries over from one block to the next.
 */
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Host/DrumLoop.h"
#include "Processor/PlainGate.h"

namespace fendracor
{
namespace
{

/** Gives the rig random settings, and returns them as its parameters hold them. */
template <typename Sample>
typename PlainGate<Sample>::Settings randomise (Rig& rig, int detect, juce::Random& random)
{
    const auto between = [&] (float low, float high) { return low + (high - low) * random.nextFloat(); };
    // Gives 0 about one time in three, so that the branches for a setting that is switched off are
    // met as well.
    const auto sometimes = [&] (float value) { return random.nextInt (3) == 0 ? 0.0f : value; };

    // Returns what the parameter holds after the change rather than the number asked for, so a
    // value that the parameter rounds reaches both gates alike.
    const auto pick = [&] (const char* id, float value)
    {
        rig.set (id, value);
        return rig.processor.parameters.getRawParameterValue (id)->load();
    };

    const typename PlainGate<Sample>::Settings settings {
        .threshold = pick (ParamID::threshold, between (-36, -14)),
        .knee = pick (ParamID::knee, between (-6, 0)),
        .hysteresis = pick (ParamID::hysteresis, sometimes (between (-12, 0))),
        .range = pick (ParamID::range, between (-75, 0)),
        .attack = pick (ParamID::attack, between (0.1f, 10)),
        .hold = pick (ParamID::hold, sometimes (between (0, 80))),
        .release = pick (ParamID::release, between (1, 150)),
        .curve = pick (ParamID::curve, sometimes (between (-12, 12))),
        .accent = pick (ParamID::accent, sometimes (between (0, 12))),
        .actGain = pick (ParamID::actGain, sometimes (between (-20, 20))),
        .saturation = pick (ParamID::saturation, sometimes (between (0, 10))),
        .inputGain = pick (ParamID::inputGain, between (-3, 9)),
        .outputGain = pick (ParamID::outputGain, between (-6, 12)),
        .keyGainDb = between (-3, 6),
        .highPassHz = between (20, 300),
        .lowPassHz = between (500, 12000),
        .detect = (int) pick (ParamID::detect, (float) detect),
        .reverse = pick (ParamID::reverse, random.nextInt (3) == 0 ? 1 : 0) > 0,
        .external = pick (ParamID::sidechainSource, sometimes (1)) > 0,
        .highPass = random.nextBool(),
        .lowPass = random.nextBool(),
        .saturates = random.nextBool()
    };

    auto& processor = rig.processor;
    processor.sidechainGainDb = settings.keyGainDb;
    processor.setSidechainHPFFreq (settings.highPassHz);
    processor.setSidechainLPFFreq (settings.lowPassHz);
    // With only the high-pass on, the flags are false, true, false. With both filters off all
    // three are true, and the plain gate then leaves the key unfiltered.
    processor.sidechainFilterBypass = ! settings.highPass && ! settings.lowPass;
    processor.sidechainHPFOnly = ! settings.lowPass;
    processor.sidechainLPFOnly = ! settings.highPass;
    // The plain gate has a single saturation formula, so modes 1 and 2 must both match it.
    processor.saturationMode = settings.saturates ? 1 + random.nextInt (2) : 0;
    return settings;
}

template <typename Sample>
void expectSameMeters (const PluginProcessor& processor, const PlainGate<Sample>& plain)
{
    // A failed ASSERT leaves only this function, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NEAR (processor.keyLevelMeter, plain.keyMeter, 1.0e-5);
    ASSERT_NEAR (processor.outputLevelMeter, plain.outputMeter, 1.0e-5);
    ASSERT_NEAR (processor.aGainLevelMeter, plain.aGainMeter, 1.0e-5);
    ASSERT_NEAR (processor.heldPeakLevel, plain.heldPeak, 1.0e-5);
    ASSERT_NEAR (processor.hysteresisPosition, plain.hysteresisPosition, 1.0e-4);
    ASSERT_NEAR (processor.lastOverThresholdMs, plain.overThresholdMs, 1.0e-3);
}

template <typename Sample>
void compareWithPlainGate (int detect)
{
    constexpr double sampleRate = 44100.0;
    constexpr int start = 23000, end = 53000, keyLead = 2000; // One snare hit and the bleed around it
    const auto drums = host::makeDrumLoop (sampleRate).samples;

    for (int seed = 0; seed < 12; ++seed)
    {
        SCOPED_TRACE (seed);
        // Detection modes 1 to 5 take seeds from 1000 to 5011 without overlap, and a failing case
        // can be repeated from its mode and seed.
        juce::Random random (detect * 1000 + seed);
        random.nextInt64(); // Neighbouring seeds start alike.

        Rig rig (sampleRate, true);
        PlainGate<Sample> plain (randomise<Sample> (rig, detect, random), sampleRate);
        rig.prepare (sampleRate);
        juce::MidiBuffer midi;

        for (int position = start, size = 0; position < end; position += size)
        {
            // Half of the blocks have at most 50 samples, so many end on a chunk shorter than the
            // plain gate's 40. The last block may pass the end by up to 2999 samples, so with the
            // key's lead the loop is read up to sample 57998.
            size = 1 + random.nextInt (random.nextBool() ? 50 : 3000);
            juce::AudioBuffer<Sample> actual (4, size);

            for (int channel = 0; channel < 4; ++channel)
                std::copy_n (drums.getReadPointer (channel % 2, position + channel / 2 * keyLead), size,
                             actual.getWritePointer (channel));

            // Both gates work in place, so the copy has to be taken before either of them runs.
            auto expected = actual;
            plain.process (expected);
            rig.processor.processBlock (actual, midi);

            // The plain gate writes only channels 0 and 1, so this also demands that the engine
            // leaves the sidechain pair as it was.
            for (int channel = 0; channel < 4; ++channel)
                for (int i = 0; i < size; ++i)
                    ASSERT_NEAR (actual.getSample (channel, i), expected.getSample (channel, i), 1.0e-5)
                        << position + i;

            ASSERT_NO_FATAL_FAILURE (expectSameMeters (rig.processor, plain));
        }
    }
}

struct Arithmetic : testing::TestWithParam<int>
{
};

TEST_P (Arithmetic, SinglePrecisionMatchesThePlainGate)
{
    compareWithPlainGate<float> (GetParam());
}

TEST_P (Arithmetic, DoublePrecisionMatchesThePlainGate)
{
    compareWithPlainGate<double> (GetParam());
}

INSTANTIATE_TEST_SUITE_P (DetectionModes, Arithmetic, testing::Range (1, 6));

} // namespace
} // namespace fendracor
