/*
 * Tests the built plug-in from outside, first loaded in this process through HostedPlugin, then
 * through the separate host program run from a shell. Most of the audio tests share one clip, a
 * quiet stretch followed by a loud one, and compare the peak of each stretch with the level that
 * the gate's settings predict. Settings are made before activate unless a test is about changing
 * them while the plug-in runs.
 */
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "Host/HostedPlugin.h"
#include "Support/ParameterIDs.h"

// These reach the built bundle only as a DAW does: through VST3.

namespace fendracor::host
{
namespace
{

Clip clipOf (const Signal& signal)
{
    Clip clip { { 1, (int) signal.size() } };
    clip.samples.copyFrom (0, 0, signal.data(), (int) signal.size());
    return clip;
}

/** A tenth of a second of bleed, then a hit. */
const auto bleedThenHit = clipOf (tone (200, 0.02f, 4800) + tone (200, 0.8f, 4800));

// Skips the first 2400 samples, 50 ms at 48 kHz, so that the gate has settled before the peak is
// taken.
float bleedIn (const Clip& clip)
{
    return clip.samples.getMagnitude (2400, 2400);
}

// Covers the whole hit, from its first sample at 4800 to the end of the clip at 9600.
float hitIn (const Clip& clip)
{
    return clip.samples.getMagnitude (4800, 4800);
}

TEST (Bundle, IntroducesItself)
{
    const HostedPlugin plugin (bleedThenHit);
    const auto description = plugin.getInstance().getPluginDescription();

    EXPECT_EQ (description.name, "Fendracor");
    EXPECT_EQ (description.manufacturerName, "QUENTARO LAB");
    EXPECT_EQ (description.category, "Fx|Dynamics");
    EXPECT_EQ (description.version, "1.0.5");
    // Compares addresses: the host must be given this very parameter as the bypass, not one that
    // merely resembles it.
    EXPECT_EQ (plugin.getInstance().getBypassParameter(), &plugin.getParameter (ParamID::bypass));
    EXPECT_TRUE (plugin.getInstance().supportsDoublePrecisionProcessing());
}

TEST (Bundle, AFreshInstanceGatesOnItsOwnInput)
{
    HostedPlugin plugin (bleedThenHit);
    plugin.setParameter (ParamID::range, "-60");
    plugin.activate();
    const auto output = plugin.render();

    // -60 dB is a factor of 0.001, so bleed of 0.02 comes out at 0.00002 when the gate is shut.
    EXPECT_NEAR (bleedIn (output), 0.00002, 1.0e-6);
    EXPECT_NEAR (hitIn (output), 0.8, 0.01);
}

TEST (Bundle, ItsBypassPassesEvenVeryQuietSignals)
{
    HostedPlugin plugin (clipOf (tone (200, 0.0005f, 4800)));
    plugin.setParameter (ParamID::range, "-60");
    plugin.setParameter (ParamID::bypass, "on");
    plugin.activate();

    // A shut gate would leave 0.0000005 here, which the tolerance tells apart from 0.0005.
    EXPECT_NEAR (bleedIn (plugin.render()), 0.0005, 1.0e-6);
}

TEST (Bundle, ASecondInstanceSoundsTheSameFromTheSavedState)
{
    HostedPlugin saved (bleedThenHit), reopened (bleedThenHit);
    saved.setParameter (ParamID::range, "-20");
    saved.setParameter (ParamID::reverse, "on");
    saved.activate();
    const auto heard = saved.render();

    juce::MemoryBlock state;
    saved.getInstance().getStateInformation (state);
    // The state goes in before activate, and nothing else is set on the second instance, so its
    // sound can only come from the state.
    reopened.getInstance().setStateInformation (state.getData(), (int) state.getSize());
    reopened.activate();

    // With reverse on, the quiet part passes at its full 0.02. An ordinary gate with this range
    // would leave a tenth of it, 0.002.
    EXPECT_NEAR (bleedIn (heard), 0.02, 1.0e-4);
    EXPECT_TRUE (reopened.render().samples == heard.samples);
}

TEST (Bundle, TellsTheHostTheSameTailAtEveryRate)
{
    for (const auto rate : { 44100.0, 96000.0 })
    {
        HostedPlugin plugin ({ { 2, 4800 }, rate });
        plugin.activate();
        const auto tail = plugin.getInstance().getTailLengthSeconds();

        EXPECT_GT (tail, 0.0) << rate;
        // VST3 carries the tail as a number of samples, so up to one sample may be lost to
        // rounding, about 0.00002 s at 44100 Hz. The expected value comes from a processor used
        // directly at the same rate.
        EXPECT_NEAR (tail, Rig (rate).processor.getTailLengthSeconds(), 1.0 / rate) << "in whole samples";
    }
}

TEST (Bundle, ListsTheFactoryPresetsAsPrograms)
{
    const HostedPlugin plugin (bleedThenHit);
    juce::StringArray names;

    for (int i = 0; i < plugin.getInstance().getNumPrograms(); ++i)
        names.add (plugin.getInstance().getProgramName (i));

    // Joined in index order, so a preset that moves fails the test as much as one that is renamed
    // or lost.
    EXPECT_EQ (names.joinIntoString (", "),
               "Default, Acoustic Guitar, Ambient, Ambient Reverse, Drum Gate, Drum Reverse, Electric Guitar, "
               "Hard Gate, Hi-Hat, Hi-Hat-Reverse, Kick Drum, Kick-Jazz, Kick-Tight1, Piano, Snare Drum, Snare-Deep, "
               "Snare-Deep2, Snare-Deep3, Snare-Deep4, Snare-ghostnote, Soft Gate, Synth Lead, Tight Kick, "
               "Vocal Clean, Vocal Gate, Vocal Reverse");
}

TEST (Bundle, AProgramChangesTheParametersAndTheSound)
{
    HostedPlugin plugin (bleedThenHit);
    plugin.activate();
    // The baseline: before the program is chosen the bleed passes in full, so the drop below is
    // the program's doing.
    EXPECT_NEAR (bleedIn (plugin.render()), 0.02, 1.0e-4);

    plugin.selectProgram ("Drum Gate");
    const auto output = plugin.render();

    EXPECT_NEAR (plugin.getParameter (ParamID::threshold).getValue(), 0.75, 1.0e-4) << "-15 dB";
    // From 0.02 to below 0.00001 is a cut of more than 66 dB.
    EXPECT_LT (bleedIn (output), 1.0e-5);
    EXPECT_NEAR (hitIn (output), 0.8, 0.01);
}

// GoogleTest builds a new fixture for each test, so in.wav is written again and the printed lines
// start empty.
struct HostProgram : testing::Test
{
    HostProgram() { writeWav (folder / "in.wav", bleedThenHit); }

    /** Runs the host in the folder, with no display. Returns its exit code. */
    int run (const juce::String& arguments)
    {
        juce::ChildProcess process;
        // The shell gets the host's path as $0, quoted, so spaces in it do no harm. The arguments
        // become part of the shell's text, which is why a test can quote 'Drum Gate' inside them.
        // The echo adds the exit code as a last line.
        process.start (juce::StringArray { "env", "-u", "DISPLAY", "-C", folder.path.getFullPathName(), "sh", "-c",
                                           "\"$0\" " + arguments + "; echo \"exit $?\"", FENDRACOR_HOST });
        // Reading to the end also waits for the process. ChildProcess collects standard output and
        // standard error by default, so an error message is seen on either.
        printed = juce::StringArray::fromLines (process.readAllProcessOutput().trim());
        printed.removeString (juce::SystemStats::getJUCEVersion()); // Debug builds greet with it.
        // Takes the line "exit 1" off the list and returns 1, leaving only what the host itself
        // printed.
        return printed.strings.removeAndReturn (printed.size() - 1).getTrailingIntValue();
    }

    const TemporaryFolder folder;
    juce::StringArray printed;
};

TEST_F (HostProgram, RendersAFileKeyedFromAnother)
{
    // The key is loud for 4000 samples and then ends, while the input does the opposite: quiet up
    // to 4800, loud after.
    writeWav (folder / "key.wav", clipOf (steady (0.8f, 4000)));
    ASSERT_EQ (run ("in.wav --sidechain key.wav --set range=-40 --set hold=0 --set release=1 --render out.wav"), 0)
        << printed[0];

    const auto output = readWav (folder / "out.wav");
    EXPECT_NEAR (bleedIn (output), 0.02, 0.001);
    // The hit is loud, but the key has ended, so the gate is shut: 0.8 at -40 dB is 0.008. A gate
    // that listened to its own input would let 0.8 through.
    EXPECT_NEAR (output.samples.getMagnitude (7200, 2400), 0.008, 0.0001);
}

TEST_F (HostProgram, RendersWithAFactoryPresetAndChangesOnTopOfIt)
{
    ASSERT_EQ (run ("in.wav --program 'Drum Gate' --set range=-20 --set outputGain=-20 --render out.wav"), 0)
        << printed[0];
    // The range of -20 dB and the output gain of -20 dB each take a factor of ten: 0.02 becomes
    // 0.0002.
    EXPECT_NEAR (bleedIn (readWav (folder / "out.wav")), 0.0002, 1.0e-5);

    // The same preset without the changes cuts far deeper, which shows that the result above came
    // from the range set on top of it.
    ASSERT_EQ (run ("in.wav --program 'Drum Gate' --render out.wav"), 0) << printed[0];
    EXPECT_LT (bleedIn (readWav (folder / "out.wav")), 1.0e-5);
}

TEST_F (HostProgram, AMistakeGivesOneLineAndNoFile)
{
    // This file exists but holds no audio, a different mistake from a missing one.
    ASSERT_TRUE ((folder / "text.wav").replaceWithText ("not audio"));

    for (const auto* mistake : { "missing.wav", "text.wav", "in.wav --sidechain missing.wav", "--set nothing=1",
                                 "--set threshold=5", "--set threshold=nan", "--set threshold", "--set reverse=maybe",
                                 "--program Nothing", "--frobnicate", "--render no/such/folder.wav", "--instances 0",
                                 "--instances 9", "--instances 2x", "--scale 0.5", "--scale 1.5x" })
    {
        // A valid output name comes first, so a host that began writing before it had checked the
        // rest would leave out.wav behind.
        EXPECT_EQ (run (juce::String ("--render out.wav ") + mistake), 1) << mistake;
        EXPECT_TRUE (printed.size() == 1 && printed[0].startsWith ("Error: ")) << printed.joinIntoString ("\n");
        EXPECT_FALSE ((folder / "out.wav").exists()) << mistake;
    }
}

} // namespace
} // namespace fendracor::host
