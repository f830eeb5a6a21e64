/*
 * Treats the factory presets as the host's programs, and checks what a change does to the
 * parameters, the sound, the log and the host. Most tests select a program by its index and then
 * read back parameters that the preset names, omits or leaves alone. Some build a processor on a
 * preset library of their own, so that they can feed it odd documents or empty it. The last test
 * changes programs from two threads while audio runs and presets are saved, deleted and reloaded.
 */
#include "Harness/HostEar.h"
#include "Harness/PresetHome.h"
#include "Harness/Rig.h"

#include <thread>

namespace fendracor
{
namespace
{

constexpr int drumGate = 4, drumReverse = 5, hardGate = 7, piano = 13;

struct Programs : testing::Test, PresetHome
{
    // Lasts for a whole test, so a message logged early on is still found later.
    LogCapture log;
};

TEST_F (Programs, AChangeSetsTheParametersAndTellsTheHost)
{
    Rig rig;
    // Set before the host listens, so that these changes are not counted. The output gain is there
    // to be reset by the program, while the saturation and the bypass must keep their values.
    rig.set ({ { "outputGain", 6.0f }, { "saturation", 4.0f }, { "bypass", 1.0f } });
    HostEar host (rig.processor);

    ASSERT_EQ (rig.processor.getNumPrograms(), 26);
    // Renaming a program has no effect, as the next line shows.
    rig.processor.changeProgramName (drumReverse, "Renamed");
    ASSERT_EQ (rig.processor.getProgramName (drumReverse), "Drum Reverse");
    rig.processor.setCurrentProgram (drumReverse);

    // The preset's knee and hysteresis lie above their ranges.
    for (const auto& [id, value] : std::map<juce::String, float> { { "threshold", -15 },
                                                                   { "range", -40 },
                                                                   { "attack", 0.1f },
                                                                   { "hold", 8 },
                                                                   { "release", 80 },
                                                                   { "curve", 0.2f },
                                                                   { "knee", 0 },
                                                                   { "hysteresis", 0 },
                                                                   { "reverse", 1 },
                                                                   { "outputGain", 0 },
                                                                   { "saturation", 4 },
                                                                   { "bypass", 1 } })
        EXPECT_NEAR (rig.get (id), value, 0.005) << id;

    EXPECT_EQ (rig.processor.getCurrentProgram(), drumReverse);
    EXPECT_TRUE (rig.processor.reverseMode);
    EXPECT_EQ (host.numGestures(), 14);

    // The display's update comes once the host's call has returned.
    EXPECT_EQ (host.numUpdates(), 0);
    EXPECT_TRUE (pumpUntil ([&] { return host.numUpdates() > 0; }));
}

TEST_F (Programs, AChangeIsHeardFromTheNextSample)
{
    Rig rig;
    const auto quiet = steady (0.01f, 4800);
    EXPECT_NEAR (rig.play (quiet).back(), 0.01f, 1.0e-5);

    rig.processor.setCurrentProgram (hardGate);
    // The peak covers the block from its first sample, so a fader that slid shut over a release
    // would let the quiet signal through and fail.
    EXPECT_LT (peakOf (rig.play (quiet)), 1.0e-5);
}

TEST_F (Programs, AnIndexOutOfRangeChangesNothing)
{
    Rig rig;
    // Starts from a program other than the first, so that falling back to index 0 would be
    // noticed.
    rig.processor.setCurrentProgram (piano);

    // The nearest indices on either side of the valid range, 0 to 25.
    for (const auto index : { -1, 26 })
    {
        rig.processor.setCurrentProgram (index);
        EXPECT_TRUE (log.contains ("Invalid program index: " + juce::String (index)));
        EXPECT_EQ (rig.processor.getProgramName (index), "Default");
    }

    EXPECT_EQ (rig.processor.getCurrentProgram(), piano);
    EXPECT_NEAR (rig.get ("threshold"), -40, 0.005);
}

TEST_F (Programs, NamesAreCleanedAndMissingValuesTakeTheFactoryDefaults)
{
    // Spaces at the ends, the colon and the question mark have to go from the name. The hold is
    // read as 30 despite its unit, and a range that is not a number counts as missing.
    PresetManager library (folders, "<PRESETS><PRESET name=' Kick: Tight? ' hold='30 ms' range='nan'/></PRESETS>");
    PluginProcessor processor (library);
    EXPECT_EQ (processor.getProgramName (0), "Kick Tight");

    // Moves the threshold off its default, so that -12 afterwards shows a missing value being
    // reset rather than left as it was.
    setParameterValueWithGesture (processor.parameters, "threshold", -50);
    processor.setCurrentProgram (0);

    for (const auto& [id, value] :
         std::map<juce::String, float> { { "hold", 30 }, { "threshold", -12 }, { "range", -75 }, { "release", 100 } })
        EXPECT_NEAR (getParameterValue (processor.parameters, id), value, 0.005) << id;
}

TEST_F (Programs, AnEmptiedListIsReloadedOrElseHasOneProgram)
{
    // The document that can be reloaded comes first. The log is shared by both rounds, so the
    // other way round the error of the unusable one would still be in it.
    for (const auto document : { embeddedFactoryDocument(), std::string_view ("unusable") })
    {
        PresetManager library (folders, document);
        PluginProcessor processor (library);

        // The processor works on this same library, so it sees its programs disappear.
        for (const auto& name : library.getFactoryPresetNames())
            library.deletePreset (name);

        const auto canReload = document != "unusable";
        EXPECT_EQ (processor.getNumPrograms(), canReload ? 26 : 1);
        EXPECT_EQ (processor.getProgramName (0), "Default");

        processor.setCurrentProgram (0);
        // Exactly one of the two holds: either the list was reloaded, or the change of program
        // logged an error.
        EXPECT_NE (log.contains ("Index out of range for preset names"), canReload);
    }
}

TEST (ProgramThreads, ChangesFromTwoThreadsEndInOneWholeProgram)
{
    const LogCapture log;
    Rig rig;
    HostEar host (rig.processor);

    const auto keepChanging = [&] (int index)
    {
        for (int i = 0; i < 50; ++i)
        {
            rig.processor.setCurrentProgram (index);
            // Asked while the main thread reloads the factory presets, so a list that was empty or
            // half filled for a moment would give another name.
            EXPECT_EQ (rig.processor.getProgramName (piano), "Piano");
        }
    };

    {
        // These threads are joined at the end of the block, so the checks after it see the final
        // state.
        const std::jthread first (keepChanging, drumGate), second (keepChanging, piano);
        const std::jthread audio ([&] { rig.play (tone (440, 0.5f, 48000)); });

        for (int i = 0; i < 10; ++i)
        {
            rig.processor.savePreset ("Mine");
            rig.processor.saveSlotA();
            rig.processor.presetManager.reloadFactoryPresets();
            EXPECT_TRUE (rig.processor.presetManager.deletePreset ("Mine"));
        }
    }

    // Either thread may have been last, but the threshold and the release must belong to the same
    // program. A threshold of -40 with a release of 50 would be a mixture of the two.
    const auto isPiano = rig.processor.getCurrentProgram() == piano;
    EXPECT_NEAR (rig.get ("threshold"), isPiano ? -40 : -15, 0.005);
    EXPECT_NEAR (rig.get ("release"), isPiano ? 250 : 50, 0.005);
    EXPECT_TRUE (pumpUntil ([&] { return host.numUpdates() > 0; }));
}

} // namespace
} // namespace fendracor
