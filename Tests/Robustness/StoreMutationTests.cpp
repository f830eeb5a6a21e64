/*
 * Damages the settings file and the two preset files of NewPresetController, then opens them as a
 * new start would. For settings, each value must come out usable, with fixed cases for numbers no
 * float can hold and for tags in another case. For presets, everything that can still be read is
 * loaded into one processor, then a new preset is saved on top of the damage. That save must keep
 * each readable name, or set the unreadable file aside, and must load into a second processor.
 */
#include "Harness/PresetHome.h"
#include "Harness/Rig.h"
#include "Presets/Controller/NewPresetController.h"
#include "Robustness/Mutator.h"
#include "Robustness/Soundness.h"
#include "Settings/GlobalSettings.h"
#include "Support/SafeRead.h"
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

// Every key that the settings store reads, away from its default.
constexpr std::string_view settingsDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="PluginIdentifier" val="Fendracor"/>
  <VALUE name="PluginVersion" val="1.0.4"/>
  <VALUE name="AdvancedOnly" val="1"/>
  <VALUE name="GlobalTheme" val="4"/>
  <VALUE name="GlobalLanguageIndex" val="2"/>
  <VALUE name="GlobalBufferSize" val="1024"/>
  <VALUE name="AutoBufferEnabled" val="0"/>
  <VALUE name="GlobalDetectionMode" val="3"/>
  <VALUE name="AutoDetectionEnabled" val="0"/>
  <VALUE name="GlobalDensity" val="3"/>
  <VALUE name="AutoDensityEnabled" val="0"/>
  <VALUE name="GlobalFaderOpacity" val="0.75"/>
  <VALUE name="AutoFaderOpacityEnabled" val="0"/>
  <VALUE name="GlobalPresetMode" val="1"/>
  <VALUE name="GlobalPresetPath" val="Drums/808.qzp"/>
  <VALUE name="GlobalSiteAddress" val="https://example.com/fendracor"/>
  <VALUE name="GlobalVideoChannelAddress" val="http://example.org/videos"/>
</PROPERTIES>
)";

TEST (SettingsMutations, EveryValueReadFromADamagedFileIsUsable)
{
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder / "Fendracor/settings";
    Mutator mutate (99);

    for (int round = 0; round < 1500; ++round)
    {
        const auto damaged = mutate (std::string (settingsDocument));
        // create() also makes the missing folder on the first round; later rounds replace the
        // contents.
        ASSERT_TRUE (file.create().wasOk() && file.replaceWithData (damaged.data(), damaged.size()));

        const GlobalSettings settings (file);
        const auto addresses = { settings.globalSiteAddress, settings.globalVideoChannelAddress };

        ASSERT_TRUE (isValidLanguage (settings.globalLanguageIndex)) << damaged;
        // Only finiteness is asked for here; an opacity outside 0 to 1 would pass.
        ASSERT_TRUE (std::isfinite (settings.globalFaderOpacity)) << damaged;

        // An empty string stands for an address that was not taken.
        for (const auto& address : addresses)
            ASSERT_TRUE (address.isEmpty() || isWebAddress (address)) << address;
    }
}

TEST (SettingsMutations, AnOpacityThatNoFloatCanHoldIsNotTaken)
{
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder / "Fendracor/settings";

    // 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38, while 1e999
    // overflows a double as well. Both must give the default of 0.5 and not infinity. The row with
    // 0.25 shows that a good value does get through.
    for (const auto& [text, expected] : std::map<juce::String, float> {
             { "nan", 0.5f }, { "-inf", 0.5f }, { "1e999", 0.5f }, { "1e39", 0.5f }, { "0.25", 0.25f } })
    {
        ASSERT_TRUE (file.create().wasOk()
                     && file.replaceWithText ("<PROPERTIES><VALUE name=\"GlobalFaderOpacity\" val=\"" + text
                                              + "\"/></PROPERTIES>"));
        EXPECT_EQ (GlobalSettings (file).globalFaderOpacity, expected) << text;
    }
}

TEST (SettingsMutations, TagsInAnotherCaseAreStillRead)
{
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder / "Fendracor/settings";
    // The first entry differs from the usual tags only in case and must count. VALUEX is another
    // tag, so its density of 3 must be ignored and the default of 2 stays.
    ASSERT_TRUE (
        file.create().wasOk()
        && file.replaceWithText (R"(<properties><Value name="GlobalTheme" val="5"/><VALUEX name="GlobalDensity" )"
                                 R"(val="3"/></properties>)"));

    const GlobalSettings settings (file);
    EXPECT_EQ (settings.globalTheme, 5);
    EXPECT_EQ (settings.globalDensity, 2);
}

struct ControllerMutations : testing::Test, PresetHome
{
    /** The names of the presets in a file, as far as it can still be read. */
    static juce::StringArray namesIn (const std::string& bytes)
    {
        // Looks only at the children of the root and lists each name once. Unreadable bytes give
        // an empty list, and an element without the attribute adds an empty name.
        juce::StringArray names;

        if (const auto document = parseXmlSafely (bytes))
            for (const auto* element : document->getChildIterator())
                names.addIfNotAlreadyThere (element->getStringAttribute ("name"));

        return names;
    }

    LogCapture log;
    // One processor serves all the rounds, so each damaged preset lands on whatever the loads
    // before it left.
    Rig rig;
    Mutator mutate { 31337 };
};

TEST_F (ControllerMutations, NoDamagedPresetUnsettlesTheProcessorAndASaveStillWorks)
{
    std::string user, factory;

    {
        NewPresetController controller (rig.processor.parameters, folders);
        juce::Random random (17);

        for (const auto* name : { "Vox", "Kick" })
        {
            // Random values give each preset its own contents; the fixed seed repeats them on each
            // run.
            for (auto* parameter : rig.processor.getParameters())
                parameter->setValueNotifyingHost (random.nextFloat());

            ASSERT_TRUE (controller.savePreset (name));
        }

        user = userFile.loadFileAsString().toStdString();
        // The factory file is the user file with its category changed and Vox renamed to Tight.
        // Kick keeps its name, so both files hold a preset called Kick.
        factory = juce::String (user)
                      .replace ("category=\"User\"", "category=\"Factory\"")
                      .replace ("\"Vox\"", "\"Tight\"")
                      .toStdString();
    }

    for (int round = 0; round < 500; ++round)
    {
        const auto damagedUser = mutate (user), damagedFactory = mutate (factory);
        writeFile (userFile, damagedUser);
        writeFile (factoryFile, damagedFactory);

        NewPresetController controller (rig.processor.parameters, folders);
        // The names come from the damaged bytes and not from the controller, so it may also be
        // asked for presets that it refuses to load. That is why the result of loadPreset is not
        // checked.
        auto names = namesIn (damagedUser);
        names.addArray (namesIn (damagedFactory));

        for (const auto& name : names)
        {
            controller.loadPreset (name);
            ASSERT_TRUE (isSound (rig.processor)) << "round " << round << ", preset " << name;
        }

        // Nothing that could be read is lost to the save, and what could not is kept aside.
        const auto wasReadable = readXmlFile (userFile) != nullptr;
        rig.set ("hold", (float) round);
        // This rewrites the user file, so whether it could be read had to be settled beforehand.
        ASSERT_TRUE (controller.savePreset ("Mine")) << round;

        if (! wasReadable)
        {
            ASSERT_TRUE (wasKeptAside (userFile.getParentDirectory(), damagedUser)) << round;
        }

        for (const auto& name : namesIn (damagedUser))
        {
            // Compares names only; a damaged value inside a preset that is still readable may be
            // saved as it is.
            ASSERT_TRUE (namesIn (userFile.loadFileAsString().toStdString()).contains (name)) << name;
        }

        // The new processor has parameters of its own, so hold can reach this round's number only
        // through the file.
        Rig other;
        ASSERT_TRUE (NewPresetController (other.processor.parameters, folders).loadPreset ("Mine")) << round;
        ASSERT_EQ (other.get ("hold"), (float) round);
    }
}

} // namespace
} // namespace fendracor
