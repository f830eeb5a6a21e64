/*
 * Saves, restores and damages the plugin's state and checks what the processor holds afterwards.
 * Most comparisons are made on the saved text, so a setting that did not survive shows up as a
 * difference in the XML. Missing settings and missing parameters follow different rules: the
 * former fall back to defaults, the latter keep their current value. Tests therefore move the rig
 * away from its defaults before restoring, or a refused state would look like an accepted one.
 */
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

// Skips the eight bytes of magic number and length that JUCE puts before the XML, then reads up to
// the terminating zero. The block must therefore be a complete saved state.
std::string textOf (const juce::MemoryBlock& state)
{
    return state.begin() + 8;
}

// Must give the same result on each call, because the test of non-finite numbers compares rigs
// that were changed separately and keep their parameters. The fixed values come after the random
// ones and override them, which keeps bypass off.
void changeEverything (Rig& rig)
{
    rig.randomiseParameters (7, { 0.2f, 0.8f });
    rig.set ({ { ParamID::bypass, 0 },
               { ParamID::mainOutput, 1 },
               { ParamID::reverse, 1 },
               { ParamID::sidechainSource, 1 } });

    rig.change ({ .saturationMode = SaturationMode::overdrive,
                  .ambienceMode = AmbienceMode::mediumRoom,
                  .ambienceWetLevel = 0.37f,
                  .sidechainFilterBypass = false,
                  .sidechainLPFOnly = true,
                  .sidechainHPFFreq = 123.4f,
                  .sidechainLPFFreq = 567.8f,
                  .sidechainGainDb = 4.5f,
                  .autoBufferEnabled = false,
                  .currentBufferSize = 1024,
                  .currentTheme = 7 });
}

TEST (PluginState, AProjectReopensExactlyAsItWasSavedEvenDuringPlayback)
{
    Rig saved (48000.0, true), reopened (48000.0, true);
    changeEverything (saved);

    reopened.play (steady (0, 1));
    reopened.restoreState (saved.saveState());
    EXPECT_EQ (textOf (reopened.saveState()), textOf (saved.saveState()));

    // The reopened rig has already played a sample, so both gates are reset to start the
    // comparison from the same point.
    saved.processor.resetGateState();
    reopened.processor.resetGateState();
    // The key is silent for the first 4800 samples and loud for the rest, so the output covers
    // both sides of the gate.
    const auto input = tone (300, 0.3f, 9600), key = steady (0, 4800) + tone (100, 0.9f, 4800);
    const auto heard = saved.play (input, key);

    // Two silent outputs would also be equal, so the saved rig must be heard first.
    EXPECT_GT (peakOf (heard), 0.01f);
    EXPECT_EQ (reopened.play (input, key), heard);
}

TEST (PluginState, AFreshInstanceWritesSixSettingsAndItsParametersInOrder)
{
    const auto state = Rig().saveState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

    EXPECT_THAT (textOf (state),
                 testing::HasSubstr (R"(<Parameters autoBufferEnabled="1" autoDensityEnabled="1" )"
                                     R"(currentBufferSize="256" currentDensity="1" )"
                                     R"(currentDetectionMode="1" currentTheme="0">)"
                                     R"(<PARAM id="knee" value="0.0"/><PARAM id="threshold" value="-12.0"/>)"));
    EXPECT_EQ (xml->getNumChildElements(), 35);
}

TEST (PluginState, ADefaultIsSavedAsTheParameterHoldsItAndReopensAsSaved)
{
    Rig fresh;
    const auto state = fresh.saveState();
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());

    for (const auto* element : xml->getChildIterator())
    {
        const auto id = element->getStringAttribute ("id");
        // The comparison is exact: the text must read back as the very float the parameter holds,
        // widened to double.
        EXPECT_EQ (element->getDoubleAttribute ("value"), (double) fresh.get (id))
            << id << " is saved as " << element->getStringAttribute ("value");
    }

    // A value that the user has set back to its default.
    Rig edited;
    edited.set (ParamID::release, 200);
    edited.set (ParamID::release, 50);

    Rig reopened;
    reopened.restoreState (edited.saveState());
    EXPECT_EQ (textOf (reopened.saveState()), textOf (edited.saveState()));
}

TEST (PluginState, MissingSettingsTakeTheirDefaultsAndMissingParametersStay)
{
    Rig rig;
    changeEverything (rig);
    rig.set (ParamID::hold, 321);

    std::vector<int> announced;
    rig.processor.themeCallback = rig.processor.densityCallback = [&] (int value) { announced.push_back (value); };
    // Only the density is given, and the unknown id x is ignored. The range of -900 is cut to -75,
    // while hold, which is not named, keeps its 321.
    rig.restoreState (stateOf (
        R"(<parameters currentDensity="2"><PARAM id="x"/><PARAM id="range" value="-900"/></parameters>)", 1000));

    EXPECT_NEAR (rig.get (ParamID::hold), 321, 0.001);
    EXPECT_EQ (rig.get (ParamID::range), -75);
    // Density is announced before theme: 2 comes from the state and 1 is the theme's default for a
    // missing setting.
    EXPECT_THAT (announced, testing::ElementsAre (2, 1));
    // These defaults are not those of a fresh instance, which has a buffer size of 256, detection
    // mode 1 and theme 0.
    EXPECT_THAT (textOf (rig.saveState()),
                 testing::HasSubstr (R"(<Parameters autoBufferEnabled="1" autoDensityEnabled="1" )"
                                     R"(currentBufferSize="512" currentDensity="2" )"
                                     R"(currentDetectionMode="2" currentTheme="1">)"));
}

TEST (PluginState, WhatIsNotAStateChangesNothing)
{
    Rig rig;
    // Taken before everything is changed, so that a damaged copy that got through would visibly
    // undo the changes.
    const auto valid = textOf (rig.saveState());
    const auto nested = [] (const char* tag) { return juce::String::repeatedString (tag, 200000).toStdString(); };

    changeEverything (rig);
    const auto before = rig.saveState();

    // The explicit length of 8 keeps the zeros of the bare header. The last two entries are
    // well-formed but extremely deep or long, and must be refused as well; an empty Parameters
    // element of ordinary size is accepted and resets the settings.
    const juce::MemoryBlock states[] = { {},
                                         { "VC2!\x10\0\0\0", 8 },
                                         { valid.data(), valid.size() },
                                         stateOf (valid, 0),
                                         stateOf (valid, -1),
                                         stateOf (valid.substr (0, valid.size() / 2)),
                                         stateOf ("not XML"),
                                         stateOf (R"(<Other><PARAM id="hold" value="1"/></Other>)"),
                                         stateOf (nested ("<Parameters>") + nested ("</Parameters>")),
                                         stateOf ("<Parameters>" + std::string (20'000'000, ' ') + "</Parameters>") };

    for (const auto& state : states)
    {
        rig.restoreState (state);
        EXPECT_TRUE (rig.saveState() == before) << &state - states;
    }
}

TEST (PluginState, ANumberThatIsNotFiniteCountsAsMissing)
{
    const auto restoredFrom = [] (const juce::String& text)
    {
        Rig rig;
        changeEverything (rig);
        rig.restoreState (stateOf (text.toStdString()));
        return textOf (rig.saveState());
    };

    const auto asIfMissing = restoredFrom ("<Parameters/>");
    const juce::String numbers =
        R"(currentBufferSize="X" currentDensity="X" currentDetectionMode="X" currentTheme="X" )"
        R"(saturationMode="X" ambienceMode="X" ambienceWetLevel="X" sidechainHPFHz="X" )"
        R"(sidechainLPFHz="X" sidechainGainDb="X")";

    for (const auto* notFinite : { "nan", "-NaN", "inf", "-Infinity", "1e999" })
    {
        // A capital X occurs only as the placeholder, so the replacement touches nothing but the
        // values. 1e999 is too large for a double and becomes infinite when read.
        const auto restored = restoredFrom (("<Parameters " + numbers + R"(><PARAM id="hold" value="X"/>)"
                                             + R"(<PARAM id="sidechainHPFFreq" value="X"/></Parameters>)")
                                                .replace ("X", notFinite));
        EXPECT_EQ (restored, asIfMissing) << notFinite;
    }

    // Guards the reference itself: if it held a NaN, the comparisons above could agree on a wrong
    // value.
    EXPECT_THAT (asIfMissing, testing::Not (testing::ContainsRegex ("=\"-?(nan|inf)")));
}

TEST (PluginState, ThousandsOfMutationsLeaveEverythingFinite)
{
    Rig rig (48000.0, true);
    changeEverything (rig);

    const auto original = textOf (rig.saveState());
    const auto signal = tone (200, 0.7f, 64);
    // The fixed seed makes a failing round repeatable by its index. Each round mutates the
    // original text, but the rig carries over what earlier rounds left in it.
    juce::Random random (1);
    auto accepted = 0;

    for (int i = 0; i < 3000; ++i)
    {
        const auto before = rig.saveState();
        rig.restoreState (stateOf (mutated (original, random)));

        const auto after = rig.saveState();
        accepted += after != before ? 1 : 0;

        ASSERT_THAT (textOf (after), testing::Not (testing::ContainsRegex ("=\"-?(nan|inf)"))) << i;
        ASSERT_THAT (rig.play (signal, signal),
                     testing::Each (testing::Truly ([] (float x) { return std::isfinite (x); })))
            << i;
    }

    EXPECT_GT (accepted, 100) << "most mutations must not simply be refused by the parser";
}

} // namespace
} // namespace fendracor
