/*
 * Stores settings in slots and presets and checks which of them come back, which are reset and
 * which stay as they are. The helpers write parameters through gestures and read them in two
 * places, while the fixture ties a processor to a preset library in folders of its own. Slots and
 * presets cover different settings: a slot brings back its extras, such as gains and bypass, to
 * the instance that saved it, whereas loading a saved preset resets those. Saturation is left
 * alone by both.
 */
#include "Harness/PresetHome.h"
#include "Processor/PluginProcessor.h"

namespace fendracor
{
namespace
{

using Values = std::map<juce::String, float>;

// The map is sorted by id, so the values are written in alphabetical order and not in the order
// they are listed.
void setValues (PluginProcessor& processor, const Values& values)
{
    for (const auto& [id, value] : values)
        setParameterValueWithGesture (processor.parameters, id, value);
}

/** The host and the knobs read the parameter object; the sound and the saved state read the value in force. */
void expectValues (const PluginProcessor& processor, const Values& values)
{
    for (const auto& [id, value] : values)
    {
        // getValue() is normalised to 0 to 1, so it is converted back to the parameter's own units
        // before the comparison.
        const auto* parameter = processor.parameters.getParameter (id);
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getValue()), value, 0.005) << id;
        EXPECT_NEAR (getParameterValue (processor.parameters, id), value, 0.005) << id;
    }
}

// The values that slots share between instances and that presets store. Some reappear outside the
// parameters: range as currentFaderGain (-44 dB is about 0.0063), detect as currentDetectionMode
// and reverse as reverseMode.
const Values unusualCore { { "threshold", -33 }, { "range", -44 },  { "attack", 5 }, { "hold", 66 },
                           { "release", 777 },   { "curve", -8 },   { "knee", -9 },  { "hysteresis", -10 },
                           { "accent", 11 },     { "actGain", 12 }, { "detect", 4 }, { "reverse", 1 } };

struct SlotsAndPresets : testing::Test, PresetHome
{
    /** A processor whose library has one more preset, "Stored", with these attributes. */
    PluginProcessor& withStored (const std::string& attributes)
    {
        // The attributes are pasted in as raw XML, so callers must quote and escape them
        // themselves.
        writeFile (listFile, "<PRESETS><PRESET name='Stored'><PRESET " + attributes + "/></PRESET></PRESETS>");
        library.deletePreset ("none"); // Takes in what the file holds.
        return processor;
    }

    // The order of these members matters: the library needs the folders from the base class, and
    // the processor is built from the library and destroyed before it.
    LogCapture log;
    PresetManager library { folders };
    PluginProcessor processor { library };
};

TEST_F (SlotsAndPresets, EachSlotBringsBackItsOwnSettings)
{
    // Slot B takes the defaults before anything is changed, so that the two slots differ in all
    // that is checked below.
    processor.saveSlotB();

    setValues (processor, unusualCore);
    setValues (processor, { { "inputGain", 2 }, { "outputGain", -3 }, { "bypass", 1 }, { "saturation", 5 } });
    processor.waveformTimeWindow = 800;
    processor.envButtonState = processor.faderButtonState = processor.faderIsAdvanced = true;
    processor.saveSlotA();

    processor.loadSlotB();
    // Saturation was set to 5 after slot B was saved and is still 5 after loading it, so a slot
    // does not carry it.
    expectValues (processor,
                  { { "threshold", -12 }, { "reverse", 0 }, { "inputGain", 0 }, { "bypass", 0 }, { "saturation", 5 } });
    EXPECT_EQ (processor.waveformTimeWindow, 500);
    EXPECT_FALSE (processor.reverseMode || processor.envButtonState || processor.faderButtonState
                  || processor.faderIsAdvanced);

    processor.loadSlotA();
    expectValues (processor, unusualCore);
    expectValues (processor, { { "inputGain", 2 }, { "outputGain", -3 }, { "bypass", 1 } });
    EXPECT_EQ (processor.waveformTimeWindow, 800);
    EXPECT_EQ (processor.currentDetectionMode, 4);
    EXPECT_TRUE (processor.reverseMode && processor.envButtonState && processor.faderButtonState
                 && processor.faderIsAdvanced);
    EXPECT_NEAR (processor.currentFaderGain, juce::Decibels::decibelsToGain (-44.0f), 1.0e-5);
}

TEST_F (SlotsAndPresets, ASlotThatWasNeverSavedChangesNothing)
{
    setValues (processor, unusualCore);
    processor.loadSlotA();
    processor.loadSlotA();

    expectValues (processor, unusualCore);
    EXPECT_EQ (log.count ("Slot A is empty - no data to load"), 2);
}

TEST_F (SlotsAndPresets, InstancesShareASlotsCoreValuesButNotItsExtras)
{
    PluginProcessor first, second;
    setValues (first, unusualCore);
    setValues (first, { { "bypass", 1 } });
    // Both windows start at 800, so the 500 found in the second instance shows that loading resets
    // the window instead of copying it or leaving it alone.
    first.waveformTimeWindow = second.waveformTimeWindow = 800;
    first.saveSlotB();

    second.loadSlotB();
    expectValues (second, unusualCore);
    expectValues (second, { { "bypass", 0 } });
    EXPECT_EQ (second.waveformTimeWindow, 500);
    // The second instance never set its envelope button: loading core values without the extras
    // switches it on.
    EXPECT_TRUE (second.reverseMode && second.envButtonState);
}

TEST_F (SlotsAndPresets, ASavedPresetComesBackAfterARestartAndResetsTheRest)
{
    // 100 characters is the longest name accepted, counted in characters and not in bytes: this
    // one takes 300 bytes in UTF-8.
    const auto name = juce::String::repeatedString (juce::String (u8"가"), 100);
    setValues (processor, unusualCore);
    setValues (processor, { { "inputGain", 2 } });
    processor.savePreset (name);

    // A second manager on the same folders can know the preset only from what the first one wrote
    // to disk.
    PresetManager restartedLibrary (folders);
    PluginProcessor restarted (restartedLibrary);
    setValues (restarted, { { "inputGain", 5 }, { "bypass", 1 }, { "sidechainLPFFreq", 900 }, { "saturation", 5 } });
    restarted.loadPreset (name);

    expectValues (restarted, unusualCore);
    expectValues (restarted,
                  { { "inputGain", 0 }, { "bypass", 0 }, { "sidechainLPFFreq", 20000 }, { "saturation", 5 } });
    // A preset that holds no window gives 1000, where a slot without extras gives 500.
    EXPECT_EQ (restarted.waveformTimeWindow, 1000);
    EXPECT_TRUE (restarted.reverseMode && restarted.envButtonState);
    EXPECT_NEAR (restarted.currentFaderGain, juce::Decibels::decibelsToGain (-44.0f), 1.0e-5);
}

TEST_F (SlotsAndPresets, ABadNameChangesNothing)
{
    const auto tooLong = juce::String::repeatedString ("x", 101);
    processor.savePreset (tooLong);
    setValues (processor, unusualCore);

    // The first two names are refused as invalid, which makes two log lines. "Missing" is a valid
    // name and fails later, when no such preset is found.
    for (const auto& name : juce::StringArray (tooLong, "", "Missing"))
        processor.loadPreset (name);

    expectValues (processor, unusualCore);
    EXPECT_EQ (log.count ("PluginProcessor::loadPreset() - Invalid preset name: "), 2);
    EXPECT_TRUE (log.contains ("PluginProcessor::loadPreset() - Failed to load preset: Missing"));
}

TEST_F (SlotsAndPresets, ValuesOutOfRangeTakeTheNearerEndAndNonFiniteOnesTheDefault)
{
    setValues (processor, unusualCore);
    // 1e300 is finite as a double but too large for a float, and still counts as out of range:
    // release ends at 1500. From '2.5 ms' the leading number is used. NaN gives the threshold its
    // preset default of -20, not the -12 of a fresh instance.
    withStored ("threshold='nan' range='-80' hold='inf' release='1e300' attack='2.5 ms' waveformTimeWindow='1e30'")
        .loadPreset ("Stored");

    expectValues (processor, { { "threshold", -20 },
                               { "range", -75 },
                               { "hold", 50 },
                               { "release", 1500 },
                               { "attack", 2.5f },
                               { "detect", 1 } });
    EXPECT_THAT (processor.waveformTimeWindow.load(), testing::AllOf (testing::Ge (1000), testing::Le (100000)));
}

TEST_F (SlotsAndPresets, ReverseIsReadByItsType)
{
    // Booleans count as they are and integers when they are not zero, but a floating-point 1.0
    // counts as off. Text is on for "TRUE" and "1" and off for "yes". The expected results
    // alternate, so each load has to change the flag and a stale one cannot pass.
    const std::pair<juce::var, bool> cases[] { { true, true },   { 0, false },     { -2, true },  { 1.0, false },
                                               { "TRUE", true }, { "yes", false }, { "1", true }, { false, false } };

    for (const auto& [value, expected] : cases)
    {
        ASSERT_TRUE (library.savePreset ("Mine", snapshotOf ({ { "reverse", value } })));
        processor.loadPreset ("Mine");
        EXPECT_EQ (processor.reverseMode, expected) << value.toString();
    }
}

TEST_F (SlotsAndPresets, OnOffKeysReadTheirWholeNumber)
{
    // 4294967296 is 2 to the power of 32, whose lower 32 bits are all zero, so cutting it to 32
    // bits would turn it off. 0.9 has the whole number 0 and is off. "Yes" is on here, unlike
    // "yes" for reverse.
    const std::pair<const char*, bool> cases[] { { "4294967296", true }, { "-2147483648", true }, { "1e12", true },
                                                 { " 2 ", true },        { "0.9", false },        { "-0", false },
                                                 { "Yes", true },        { "on", false },         { "", false } };

    for (const auto& [text, on] : cases)
    {
        SCOPED_TRACE (text);
        // Starting from self makes both outcomes visible: extKeySolo moves the source to ext when
        // on and leaves it at self when off.
        processor.resetSidechainToSelf();
        withStored (juce::String ("bypass='%' envButtonState='%' faderButtonState='%' faderIsAdvanced='%' "
                                  "sidechainSoloMode='%' extKeySolo='%'")
                        .replace ("%", text)
                        .toStdString())
            .loadPreset ("Stored");

        expectValues (processor, { { "bypass", on ? 1.0f : 0.0f } });
        EXPECT_EQ (processor.sidechainSourceIndex, on ? SidechainSource::ext : SidechainSource::self);

        for (const auto* flag : { &processor.envButtonState, &processor.faderButtonState, &processor.faderIsAdvanced,
                                  &processor.sidechainSoloMode })
            EXPECT_EQ (flag->load(), on);
    }

    // The three key sources are read one after the other, each only when the ones before it are off: each key on
    // its own, from a source that it does not name.
    const struct
    {
        const char* key;
        int source, startingFrom;
    } keys[] { { "selfKeySolo", SidechainSource::self, SidechainSource::bus },
               { "extKeySolo", SidechainSource::ext, SidechainSource::self },
               { "busKeySolo", SidechainSource::bus, SidechainSource::self } };

    for (const auto& [key, source, startingFrom] : keys)
    {
        for (const auto& [text, on] : cases)
        {
            SCOPED_TRACE (juce::String (key) + "='" + text + "'");
            processor.selectSidechainSource (startingFrom);
            withStored (std::string (key) + "='" + text + "'").loadPreset ("Stored");

            // A key that is off does not select anything, so the source stays where it started.
            EXPECT_EQ (processor.sidechainSourceIndex, on ? source : startingFrom);
        }
    }
}

TEST_F (SlotsAndPresets, TheKeySourceChangesOnlyIfThePresetNamesOne)
{
    // The steps share one processor, and each starts from the source the one before it left. The
    // second empty step therefore expects ext, and the step with three zeros stays on bus.
    const std::pair<const char*, int> steps[] { { "", SidechainSource::self },
                                                { "extKeySolo='1'", SidechainSource::ext },
                                                { "", SidechainSource::ext },
                                                { "selfKeySolo='0' busKeySolo='true'", SidechainSource::bus },
                                                { "selfKeySolo='0' extKeySolo='0' busKeySolo='0'",
                                                  SidechainSource::bus },
                                                { "selfKeySolo='1'", SidechainSource::self } };

    for (const auto& [attributes, source] : steps)
    {
        SCOPED_TRACE (attributes);
        withStored (attributes).loadPreset ("Stored");

        // The parameter, the index and the three flags describe the same choice and must agree,
        // with exactly one flag set.
        expectValues (processor, { { "sidechainSource", (float) source } });
        EXPECT_EQ (processor.sidechainSourceIndex, source);
        EXPECT_EQ (processor.selfKeySolo, source == SidechainSource::self);
        EXPECT_EQ (processor.extKeySolo, source == SidechainSource::ext);
        EXPECT_EQ (processor.busKeySolo, source == SidechainSource::bus);
    }
}

} // namespace
} // namespace fendracor
