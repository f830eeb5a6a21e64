/*
 * Damages the preset list and single preset files on disk, starts a library and a processor on
 * them, and loads whatever can be found. After each load the processor must still be sound, and
 * saving must still work. Files are always written before the Restart that is to read them. Saved
 * presets are read back through a new PresetManager on the same folders, so that the check covers
 * the disk and not the memory of the library that saved.
 */
#include "Harness/PresetHome.h"
#include "Robustness/Mutator.h"
#include "Robustness/Soundness.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

// A list in the form that the library writes, with every key that a load reads besides the core ones.
constexpr std::string_view listDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<PRESETS>
  <PRESET name="Vox">
    <PRESET threshold="-31.5" range="-40.0" attack="2.5" hold="120.0" release="300.0" curve="3.0" knee="-6.0"
            hysteresis="-3.0" accent="4.0" actGain="2.0" detect="3.0" reverse="1" category="User" bypass="0"
            sidechainHPFFreq="120.0" sidechainLPFFreq="9000.0" faderIsAdvanced="1" envButtonState="0"
            faderButtonState="1" sidechainSoloMode="1" waveformTimeWindow="800" extKeySolo="1"/>
  </PRESET>
  <PRESET name="Kick">
    <PRESET threshold="-18.0" range="-75.0" attack="0.1" hold="10.0" release="40.0" curve="-2.0" knee="0.0"
            hysteresis="0.0" accent="12.0" actGain="-20.0" detect="5.0" reverse="true" category="Factory"
            bypass="1" busKeySolo="1" waveformTimeWindow="100"/>
  </PRESET>
</PRESETS>
)";

// Reads raw bytes and not text, because damage can leave zeros or broken UTF-8 that a conversion
// to text might change.
std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { static_cast<const char*> (bytes.getData()), bytes.getSize() };
}

// GoogleTest builds a new fixture for each test, so each one starts with its own files and with
// the mutator at the same seed.
struct PresetMutations : testing::Test, PresetHome
{
    /** A processor on a library that has just read its files, as at the start of a host. */
    struct Restart
    {
        explicit Restart (const PresetFolders& folders) : library (folders), processor (library) {}

        // Declared before the processor because members are built in this order and destroyed in
        // reverse: the processor is handed the library when it is built, and goes before it.
        PresetManager library;
        PluginProcessor processor;
    };

    LogCapture log;
    Mutator mutate { 424242 };
};

TEST_F (PresetMutations, NoEntryOfADamagedListUnsettlesTheProcessorOrBlocksASave)
{
    for (int round = 0; round < 600; ++round)
    {
        // The whole list is replaced, so neither damage nor a saved preset is carried over from
        // the round before.
        writeFile (listFile, mutate (std::string (listDocument)));
        Restart restart (folders);
        auto& processor = restart.processor;

        for (const auto& name : restart.library.getUserPresetNames())
        {
            processor.loadPreset (name);
            ASSERT_TRUE (isSound (processor)) << "round " << round << ", preset " << name;
            // The upper bound is exclusive, so windows from 0 to 100000 pass.
            ASSERT_TRUE (juce::isPositiveAndBelow (processor.waveformTimeWindow.load(), 100001)) << round;
        }

        // An entry whose category was damaged into another becomes a program of the host.
        for (int program = 0; program < processor.getNumPrograms(); ++program)
        {
            processor.setCurrentProgram (program);
            ASSERT_TRUE (isSound (processor)) << "round " << round << ", program " << program;
        }

        // One round in ten also saves, which makes 60 saves onto damaged lists.
        if (round % 10 == 0)
        {
            // The round number serves as the value of hold, so the reading below can tell this
            // save from any other.
            ASSERT_TRUE (restart.library.savePreset ("Mine", snapshotOf ({ { "hold", round } }))) << round;
            juce::ValueTree loaded;
            ASSERT_TRUE (PresetManager (folders).loadPreset ("Mine", loaded)) << round;
            ASSERT_EQ (loaded["hold"].toString(), juce::String (round));
        }
    }
}

TEST_F (PresetMutations, NumbersAtTheEdgesInEveryKeyOfAListEntryKeepTheProcessorSound)
{
    // The values lie at or just past the limits of 32-bit and 64-bit integers, overflow a double
    // (1e999), or are no ordinary number at all. Every key gets the same value, flags and
    // frequencies included.
    for (const auto* value : { "-2147483648", "2147483648", "-9223372036854775808", "1e999", "nan", "-0", "true" })
    {
        juce::String entry ("<PRESETS><PRESET name=\"Edge\"><PRESET");

        for (const auto* key : { "threshold",
                                 "range",
                                 "attack",
                                 "hold",
                                 "release",
                                 "curve",
                                 "knee",
                                 "hysteresis",
                                 "accent",
                                 "actGain",
                                 "detect",
                                 "reverse",
                                 "bypass",
                                 "sidechainHPFFreq",
                                 "sidechainLPFFreq",
                                 "faderIsAdvanced",
                                 "envButtonState",
                                 "faderButtonState",
                                 "sidechainSoloMode",
                                 "waveformTimeWindow",
                                 "selfKeySolo",
                                 "extKeySolo",
                                 "busKeySolo" })
            entry << " " << key << "=\"" << value << "\"";

        // For "nan" the entry reads <PRESET threshold="nan" range="nan" and so on, ending in
        // category="User", the one attribute that stays ordinary.
        writeFile (listFile, (entry + " category=\"User\"/></PRESET></PRESETS>").toStdString());
        Restart restart (folders);
        restart.processor.loadPreset ("Edge");
        EXPECT_TRUE (isSound (restart.processor)) << value;
        // Soundness alone would also hold if the entry had been refused, so the log must show that
        // it was really loaded.
        EXPECT_TRUE (log.contains ("Successfully loaded preset: Edge")) << value;
        // Otherwise the success message of this value would also satisfy the check for the next
        // one.
        log.clear();
    }
}

TEST_F (PresetMutations, ADamagedPresetFileIsReadSafelyAndNeverLostToASave)
{
    // Digits only, so that no damage can turn another file's name into this one in all but its case.
    const juce::String name ("808");
    const auto folder = userFolder.getChildFile ("Drums");
    const auto file = folder.getChildFile ("808.qzp"), favourites = userFolder.getChildFile ("favorites.txt");
    std::string preset;

    {
        // This first processor only produces an intact file to damage. The block ends it before
        // the rounds begin.
        Restart restart (folders);
        auto snapshot = captureSnapshot (restart.processor.parameters);
        // Adds two keys besides the parameters, so that the damage can reach these as well.
        snapshot.setProperty ("sidechainHPFFreq", 150.0, nullptr).setProperty ("theme", 3, nullptr);
        ASSERT_TRUE (restart.library.savePresetToFile (name, snapshot, "Drums"));
        ASSERT_TRUE (restart.library.savePresetToFile ("Other", snapshot, {}));
        preset = file.loadFileAsString().toStdString();
        // If the added key were missing from the file, the rounds would pass without ever damaging
        // it.
        ASSERT_THAT (preset, testing::HasSubstr ("sidechainHPFFreq=\"150"));
    }

    for (int round = 0; round < 400; ++round)
    {
        const auto damaged = mutate (preset);
        // Clears out the last round's preset and any copy kept aside, so that the search at the
        // end of the round can find only this round's bytes.
        ASSERT_TRUE (folder.deleteRecursively());
        writeFile (file, damaged);
        // The list of favourites mixes a leading space with both kinds of line ending, even before
        // it is damaged.
        writeFile (favourites, mutate (" Vox\r\n808\nOther\n"));

        Restart restart (folders);
        auto& library = restart.library;
        auto& parameters = restart.processor.parameters;

        // Whatever the lists show, and the damaged file even if they do not, loads into sound parameters.
        auto files = juce::Array<juce::File> { file };

        for (const auto& listed : library.getUserPresetNames())
            files.add (library.findPresetFile (listed));

        for (const auto& category : library.getUserCategories())
            for (const auto& listed : library.getUserPresetNamesInCategory (category))
                files.add (library.getPresetFile (listed, category));

        for (const auto& each : files)
        {
            juce::ValueTree loaded;

            // A refused file leaves the parameters as the last accepted one set them; they are
            // checked either way.
            if (library.loadPresetFromFile (each, loaded))
                applyCoreKeys (parameters, loaded, userPresetDefaults);

            ASSERT_TRUE (isSound (restart.processor)) << "round " << round << ", " << each.getFileName();
        }

        // This has to be read before the save, which may replace the file. If damage turned
        // name="808" into name="809", the document still reads but holds another preset, so its
        // bytes must survive. An unreadable document counts the same way.
        const auto document = readXmlFile (file);
        const auto heldThisPreset = document != nullptr && document->getStringAttribute ("name") == name;
        ASSERT_TRUE (library.savePresetToFile (name, snapshotOf ({ { "hold", round } }), "Drums")) << round;

        juce::ValueTree loaded;
        PresetManager restarted (folders);
        // Looks the preset up by name instead of reusing the path, so that a restarted library
        // must also be able to find what was saved.
        ASSERT_TRUE (restarted.loadPresetFromFile (restarted.findPresetFile (name), loaded)) << round;
        ASSERT_EQ (loaded["hold"].toString(), juce::String (round));

        // A file that held this very preset has just been overwritten on purpose; any other damaged file stays.
        if (! heldThisPreset)
        {
            // Searches by content, since the file may have been kept under any name, and through
            // subfolders as well.
            ASSERT_TRUE (std::ranges::any_of (folder.findChildFiles (juce::File::findFiles, true),
                                              [&] (const juce::File& kept) { return bytesOf (kept) == damaged; }))
                << "round " << round;
        }
    }
}

} // namespace
} // namespace fendracor
