/*
 * Runs a preset controller against real XML files and checks that parameter values, names and
 * timestamps survive a save and a load. A load or save that fails has to say so in its return
 * value and in the log. The fixture joins one processor, one controller and one log capture. Where
 * a test must know what reached the disk, it builds a second store or controller on the same
 * folders.
 */
#include "Harness/FullDisk.h"
#include "Harness/Gestures.h"
#include "Harness/PresetHome.h"
#include "Harness/Rig.h"
#include "Presets/Controller/PresetStore.h"

namespace fendracor
{
namespace
{

struct PresetController : testing::Test, PresetHome
{
    // Runs after all members are built, which matters because the callback writes to loaded,
    // declared after the controller. The controller in turn needs rig and must stay below it.
    PresetController()
    {
        controller.onPresetLoaded = [this] (const juce::String& name) { loaded.add (name); };
    }

    bool isInTheFile (const juce::String& name) const
    {
        // A store built on the spot shares no memory with the controller, so a hit means the
        // preset is on disk.
        return NewPresetController::PresetStore (folders).findPreset (name).isValid();
    }

    LogCapture log;
    Rig rig;
    NewPresetController controller { rig.processor.parameters, folders };
    juce::StringArray loaded;
};

TEST_F (PresetController, EveryParameterReachesTheFileAndComesBack)
{
    const juce::String name (u8"보컬 🎤");
    ASSERT_TRUE (controller.savePreset (name));

    // Moves each parameter to the end of its range farther from its default: 0.7 becomes 0, and
    // 0.5 becomes 1 because the comparison is strict. None stays at its default, so one that is
    // not saved shows up in the comparison.
    for (auto* parameter : rig.processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue() > 0.5f ? 0.0f : 1.0f);

    ASSERT_TRUE (controller.savePreset (name));

    Rig other;
    ASSERT_TRUE (NewPresetController (other.processor.parameters, folders).loadPreset (name));

    for (auto* parameter : rig.processor.getParameters())
        EXPECT_FLOAT_EQ (other.processor.getParameters()[parameter->getParameterIndex()]->getValue(),
                         parameter->getValue())
            << parameter->getName (30);

    // Saving twice under one name must replace the entry, not append a second one.
    EXPECT_EQ (juce::parseXML (userFile)->getNumChildElements(), 1);
}

TEST_F (PresetController, ALoadThatSetsNothingIsAFailure)
{
    EXPECT_FALSE (controller.loadPreset ("Missing"));
    EXPECT_TRUE (log.contains ("Preset not found: Missing"));

    // Default is found, but its lookups of "gate" fail three times and nothing gets set, so the
    // load fails and the callback stays silent.
    EXPECT_FALSE (controller.loadPreset ("Default"));
    EXPECT_EQ (log.count ("Parameter not found in APVTS: gate"), 3);
    EXPECT_TRUE (loaded.isEmpty());
}

TEST_F (PresetController, ReadsLenientlyAndSkipsWhatItCannotUse)
{
    writeFile (userFile, R"(<ANY>text<THING name="Odd" timestamp="1763614987250"><Parameters>
            <P id="hold" value="1e300"/> <P id="release" value="nan"/> <P value="1"/> <P id="threshold"/>
        </Parameters></THING>
        <PRESET name="Void" timestamp="99999999999999999999999">
            <parameters><PARAMETER id="release" value="inf"/></parameters>
        </PRESET></ANY>)");
    controller.refresh();
    EXPECT_TRUE (log.contains ("User presets loaded: 2"));

    EXPECT_TRUE (controller.loadPreset ("Odd"));
    // Its single value is inf, which is refused, so nothing is set. One usable value, as in "Odd",
    // is enough for success.
    EXPECT_FALSE (controller.loadPreset ("Void"));
    EXPECT_EQ (joined (loaded), "Odd");
    EXPECT_EQ (log.count ("Invalid raw value for release"), 2);
    // 1e300 is finite and is clamped to the top of the range, 500. The nan for release is refused
    // and leaves 50 standing, while the missing value of threshold reads as 0.
    EXPECT_FLOAT_EQ (rig.get ("hold"), 500);
    EXPECT_NEAR (rig.get ("release"), 50, 0.01);
    EXPECT_NEAR (rig.get ("threshold"), 0, 0.01);

    ASSERT_TRUE (controller.savePreset ("New"));
    const auto rewritten = userFile.loadFileAsString();
    // Saving "New" writes the other entries again in the standard tags. Values that could not be
    // applied are kept as they were read.
    EXPECT_TRUE (rewritten.contains (R"(<PRESET name="Odd" category="" timestamp="1763614987250">)"));
    EXPECT_TRUE (rewritten.contains (R"(<PARAMETER id="release" value="nan"/>)"));
    EXPECT_TRUE (rewritten.contains (R"(<PARAMETER id="release" value="inf"/>)"));
}

TEST_F (PresetController, FallsBackOnAPresetsFirstChild)
{
    ASSERT_TRUE (controller.presetStore->savePreset (juce::ValueTree::fromXml (
        R"(<PRESET name="State"><Parameters><PARAM id="hold" value="9"/><PARAM id="knee" value="nan"/></Parameters></PRESET>)")));

    EXPECT_TRUE (controller.loadPreset ("State"));
    EXPECT_NEAR (rig.get ("hold"), 9, 0.01);
    EXPECT_NEAR (rig.get ("knee"), 0, 0.01);
}

TEST_F (PresetController, AFactoryFileReplacesTheDefaultAndWinsOverTheUser)
{
    writeFile (factoryFile, "not XML");
    controller.initialize();
    EXPECT_TRUE (log.contains ("Failed to parse XML file: "));
    EXPECT_TRUE (controller.presetStore->findPreset ("Default").isValid());

    writeFile (factoryFile,
               R"(<PRESETS><PRESET name="A"><parameters><P id="hold" value="9"/></parameters></PRESET></PRESETS>)");
    // A factory file that parses replaces the built-in set, so Default disappears. The broken one
    // above left it in place.
    controller.initialize();
    EXPECT_FALSE (controller.presetStore->findPreset ("Default").isValid());

    // The save stores the rig's own hold under "A", yet the load yields the factory's 9.
    ASSERT_TRUE (controller.savePreset ("A") && controller.loadPreset ("A"));
    EXPECT_NEAR (rig.get ("hold"), 9, 0.01);
}

TEST_F (PresetController, KeepsWhatAnotherInstanceSaved)
{
    NewPresetController other (rig.processor.parameters, folders);
    // Neither controller has seen the other's preset, so the second save must merge with the file
    // instead of writing out its own list.
    ASSERT_TRUE (other.savePreset ("Theirs") && controller.savePreset ("Mine"));
    EXPECT_TRUE (isInTheFile ("Theirs") && isInTheFile ("Mine"));
}

TEST_F (PresetController, AFailedSaveIsReportedAndLosesNothing)
{
    EXPECT_FALSE (controller.savePreset ({}));
    EXPECT_TRUE (log.contains ("Preset name is empty"));
    ASSERT_TRUE (controller.savePreset ("Old"));

    {
        const FullDisk fullDisk;
        EXPECT_FALSE (controller.savePreset ("New"));
    }

    // Both halves must be false: the failed save may not claim success, nor leave "New" loadable
    // from memory.
    EXPECT_FALSE (log.contains ("Preset saved: New") || controller.loadPreset ("New"));
    EXPECT_TRUE (isInTheFile ("Old"));
}

TEST_F (PresetController, AnUnreadableFileIsMovedAsideBeforeASave)
{
    ASSERT_TRUE (controller.savePreset ("Old"));

    for (const auto& bytes : unreadableDocuments())
    {
        writeFile (userFile, bytes);
        controller.refresh();

        // The file lost "Old" when the bytes were written, so this save has to put it back along
        // with "New".
        EXPECT_TRUE (controller.savePreset ("New"));
        EXPECT_TRUE (wasKeptAside (userFile.getParentDirectory(), bytes));
        EXPECT_TRUE (isInTheFile ("Old") && isInTheFile ("New"));
    }
}

TEST_F (PresetController, AThrowingCallbackFailsTheLoad)
{
    controller.onPresetLoaded = [] (const juce::String&) { throw std::runtime_error ("no window"); };

    ASSERT_TRUE (controller.savePreset ("Mine"));
    EXPECT_FALSE (controller.loadPreset ("Mine"));
    EXPECT_TRUE (log.contains ("Failed to load preset: no window"));
}

TEST_F (PresetController, LoadsWhatItsPanelSelects)
{
    auto& list = *descendantsOf<juce::ComboBox> (*controller.presetUI).at (0);
    controller.initialize();

    list.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_FALSE (log.contains ("Preset auto-loaded: "));

    ASSERT_TRUE (controller.savePreset (controller.presetUI->selectedPreset));
    EXPECT_TRUE (log.contains ("Preset saved successfully: Drum Gate"));

    // A combo box notifies only when its selection changes, so picking id 4 again works because
    // the save moved the selection off it. The first pick loaded nothing, as no such preset was
    // stored yet.
    list.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_TRUE (log.contains ("Preset auto-loaded: Drum Gate"));
    EXPECT_EQ (joined (loaded), "Drum Gate");
}

} // namespace
} // namespace fendracor
