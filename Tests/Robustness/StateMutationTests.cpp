#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Robustness/Mutator.h"
#include "Robustness/Soundness.h"
#include "Support/ParameterIDs.h"

#include <thread>

namespace fendracor
{
namespace
{

std::string bytesOf (const juce::MemoryBlock& block)
{
    return { static_cast<const char*> (block.getData()), block.getSize() };
}

/** The state's text between its header and its final zero. */
std::string textOf (const std::string& state)
{
    return state.substr (8, state.size() - 9);
}

/** Every parameter and every sound setting away from its default, so that the state holds all of its keys. */
std::string fullState()
{
    Rig rig;
    rig.randomiseParameters (11, { 0.1f, 0.9f });
    rig.change ({ .saturationMode = SaturationMode::overdrive,
                  .ambienceMode = AmbienceMode::smallRoom,
                  .ambienceWetLevel = 0.6f,
                  .sidechainFilterBypass = false,
                  .sidechainHPFOnly = true,
                  .sidechainLPFOnly = true,
                  .sidechainHPFFreq = 321.0f,
                  .sidechainLPFFreq = 4321.0f,
                  .sidechainGainDb = -7.25f,
                  .autoBufferEnabled = false,
                  .autoDensityEnabled = false,
                  .currentBufferSize = 2048,
                  .currentDensity = 3,
                  .currentTheme = 5 });
    return bytesOf (rig.saveState());
}

/** A block of noise through both buses. */
testing::AssertionResult playsFinite (PluginProcessor& processor, juce::Random& random, int numSamples)
{
    juce::AudioBuffer<float> buffer (processor.getTotalNumInputChannels(), numSamples);
    juce::MidiBuffer midi;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

    processor.processBlock (buffer, midi);
    return isFinite (buffer);
}

TEST (StateMutations, LeaveEveryParameterInRangeAndReopenAsTheyAreSaved)
{
    const LogCapture log;
    const auto original = fullState();
    Rig rig (48000.0, true), reopened;
    Mutator mutate (20240601);
    juce::Random noise (3);
    auto accepted = 0;

    for (int round = 0; round < 2500; ++round)
    {
        const auto before = bytesOf (rig.saveState());

        // Now and then the damage builds on the state that the last round left. Half the rounds damage the header
        // too; the others give their text a header that claims its length, as a host's copy of it would.
        const auto& source = mutate.nextInt (4) == 0 ? before : original;
        const auto bytes = mutate.nextInt (2) == 0 ? mutate (source) : bytesOf (stateOf (mutate (textOf (source))));
        rig.processor.setStateInformation (bytes.data(), (int) bytes.size());

        ASSERT_TRUE (isSound (rig.processor)) << "round " << round;

        if (round % 10 == 0)
        {
            ASSERT_TRUE (playsFinite (rig.processor, noise, 1 + noise.nextInt (700))) << "round " << round;
        }

        // Whatever was taken in, the host's copy of it must give the same instance back.
        const auto saved = rig.saveState();
        accepted += bytesOf (saved) != before ? 1 : 0;
        reopened.restoreState (saved);
        ASSERT_EQ (bytesOf (reopened.saveState()), bytesOf (saved)) << "round " << round;
    }

    EXPECT_GT (accepted, 700) << "most damage must get past the parser to the values";
}

// A host may save and restore on a thread of its own while the audio thread plays and the window reads.
TEST (StateMutationThreads, RestoringDamagedStatesWhilePlayingStaysSound)
{
    const LogCapture log;
    const auto original = fullState();
    Rig rig (48000.0, true);
    std::atomic<bool> done { false }, restored { false };
    std::atomic<int> numBlocks { 0 }, badBlocks { 0 };

    const std::jthread audio (
        [&]
        {
            juce::Random noise (5);

            for (; ! done; ++numBlocks)
                badBlocks += playsFinite (rig.processor, noise, 1 + noise.nextInt (512)) ? 0 : 1;
        });

    const std::jthread host (
        [&]
        {
            Mutator mutate (7);

            for (int round = 0; round < 1000; ++round)
            {
                rig.restoreState (stateOf (mutate (textOf (original))));
                std::ignore = rig.saveState();
            }

            restored = true;
        });

    // Meanwhile the message thread runs the work that each restore leaves for it.
    EXPECT_TRUE (pumpUntil ([&] { return restored.load(); }));
    done = true;
    pumpMessages (10);
    EXPECT_TRUE (isSound (rig.processor));
    EXPECT_GT (numBlocks, 0);
    EXPECT_EQ (badBlocks, 0);
}

} // namespace
} // namespace fendracor
