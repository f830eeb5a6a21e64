/*
 * Covers the settings store from its first start to a restart: defaults, reading, saving, damaged
 * files, failed saves and use from two threads. Most tests write a file, build a GlobalSettings on
 * it and compare its members. They then look at the file itself through JUCE's reader, which
 * shares no state with the store. Where a test needs what a closing store leaves behind, a block
 * ends the store before the file is read.
 */
#include "Harness/FullDisk.h"
#include "Harness/Harness.h"
#include "Settings/GlobalSettings.h"
#include "Support/SafeRead.h"

#include <thread>

namespace fendracor
{
namespace
{

struct Settings : testing::Test
{
    // Values go into the XML unescaped, so they must not contain quotes, ampersands or angle
    // brackets. Keys that are left out are missing from the file, which is how a test asks for
    // their defaults.
    void writeFile (const std::map<juce::String, juce::String>& values) const
    {
        juce::String text;

        for (const auto& [key, value] : values)
            text << "<VALUE name=\"" << key << "\" val=\"" << value << "\"/>";

        writeText ("<PROPERTIES>" + text + "</PROPERTIES>");
    }

    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs
    // on.
    void writeText (const juce::String& text) const { ASSERT_TRUE (file.create() && file.replaceWithText (text)); }

    /** What JUCE's own reader finds in the file. */
    juce::String stored (const char* key) const { return juce::PropertiesFile (file, {}).getValue (key); }

    TemporaryFolder folder;
    // Built from folder, which therefore has to be declared first. Tests may point it at another
    // file, and the helpers then follow.
    juce::File file = folder / "Fendracor/settings";
    LogCapture log;
};

auto choicesOf (const GlobalSettings& s)
{
    return std::tuple (s.globalAdvancedOnly, s.globalTheme, s.globalLanguageIndex);
}

auto fixedPreferencesOf (const GlobalSettings& s)
{
    return std::tuple (s.globalBufferSize, s.globalAutoBuffer, s.globalDetectionMode, s.globalAutoDetection,
                       s.globalDensity, s.globalAutoDensity, s.globalFaderOpacity, s.globalAutoFaderOpacity,
                       s.globalPresetMode, s.globalPresetPath);
}

// Not advanced only, theme 1, and language 0, which is English.
constexpr std::tuple defaultChoices (false, 1, 0);

TEST_F (Settings, TheFirstStartCreatesTheFileAndTakesTheDefaults)
{
    const GlobalSettings settings (file);

    EXPECT_EQ (choicesOf (settings), defaultChoices);
    EXPECT_EQ (fixedPreferencesOf (settings), std::tuple (512, true, 1, true, 2, true, 0.5f, true, false, ""));
    // The store is still open here, so the stamp was written at the start and not on closing.
    EXPECT_EQ (stored ("PluginIdentifier"), "Fendracor");
    EXPECT_EQ (stored ("PluginVersion"), "1.0.4");
}

TEST_F (Settings, ReadsEveryKeyAndWritesNothingIntoAnUpToDateFile)
{
    // Each preference differs from its default, so a key that was not read would show up below.
    writeFile ({ { "PluginIdentifier", "Fendracor" },
                 { "PluginVersion", "1.0.4" },
                 { "AdvancedOnly", "1" },
                 { "GlobalTheme", "12" },
                 { "GlobalLanguageIndex", "3" },
                 { "GlobalBufferSize", "2048" },
                 { "AutoBufferEnabled", "0" },
                 { "GlobalDetectionMode", "4" },
                 { "AutoDetectionEnabled", "0" },
                 { "GlobalDensity", "0" },
                 { "AutoDensityEnabled", "0" },
                 { "GlobalFaderOpacity", "0.25" },
                 { "AutoFaderOpacityEnabled", "0" },
                 { "GlobalPresetMode", "1" },
                 { "GlobalPresetPath", "D:/Gate" } });
    const auto before = file.loadFileAsString();

    {
        // The block closes the store before the file is compared, so that a write on closing would
        // be noticed too.
        const GlobalSettings settings (file);
        EXPECT_EQ (choicesOf (settings), std::tuple (true, 12, 3));
        EXPECT_EQ (fixedPreferencesOf (settings),
                   std::tuple (2048, false, 4, false, 0, false, 0.25f, false, true, "D:/Gate"));
    }

    EXPECT_TRUE (log.contains ("GlobalSettings: Using loaded language index: 3"));
    EXPECT_EQ (file.loadFileAsString(), before);
}

TEST_F (Settings, ChangesAndOtherKeysSurviveARestart)
{
    // Quotes, brackets, the ampersand and the line break need escaping in an XML attribute, and
    // XML 1.0 does not allow the character \x01 at all. The Hangul checks the encoding.
    const juce::String awkward (u8"<a href=\"x\">&\n\x01 공지,");
    // An older version number makes the store update the file, and the unknown key must survive
    // that.
    writeFile ({ { "PluginVersion", "0.9" }, { "FromALaterVersion", "kept" } });

    {
        GlobalSettings settings (file);
        EXPECT_EQ (stored ("PluginVersion"), "1.0.4");

        settings.setAdvancedOnly (true);
        settings.setTheme (7);
        settings.setLanguageIndex (Language::french);
        settings.propertiesFile->setValue ("GlobalMessagePopupShown", awkward);
    }

    const GlobalSettings restarted (file);
    EXPECT_EQ (choicesOf (restarted), std::tuple (true, 7, 5));
    EXPECT_EQ (restarted.propertiesFile->getValue ("GlobalMessagePopupShown"), awkward);
    EXPECT_EQ (stored ("AdvancedOnly"), "1");
    EXPECT_EQ (stored ("FromALaterVersion"), "kept");
}

TEST_F (Settings, TheSharedStoreSavesWhenJuceShutsDownAndByItselfAfterARestart)
{
    auto& settings = GlobalSettings::getInstance();
    // The shared store has a file of its own, outside the temporary folder, so stored() is pointed
    // there.
    file = settings.propertiesFile->getFile();
    EXPECT_EQ (file.getFileName(), "Fendracor.fendracor_settings");

    // The second pass shows that saving at shutdown still works after JUCE has been stopped and
    // started once.
    for (const auto theme : { 4, 5 })
    {
        settings.setTheme (theme);
        // A change is held in memory at first and does not reach the file at once.
        EXPECT_NE (stored ("GlobalTheme"), juce::String (theme));
        stopJuce();
        startJuce();
        EXPECT_EQ (stored ("GlobalTheme"), juce::String (theme));
    }

    GlobalSettings::getInstance().setTheme (6);
    // Nothing asks for a save here: running the message loop must be enough.
    EXPECT_TRUE (pumpUntil ([&] { return stored ("GlobalTheme") == "6"; }));
}

TEST_F (Settings, AnIndexThatNamesNoLanguageIsEnglish)
{
    // French, at 5, is a valid index, so 6 tries the first number past it.
    for (const auto index : { 6, -1, std::numeric_limits<int>::max() })
    {
        // The messages checked below must come from this index and not from the one before.
        log.clear();
        writeFile ({ { "GlobalLanguageIndex", juce::String (index) } });
        GlobalSettings settings (file);

        EXPECT_EQ (settings.globalLanguageIndex, 0);
        // The file is corrected too, so the next start finds a valid index.
        EXPECT_EQ (stored ("GlobalLanguageIndex"), "0");
        EXPECT_TRUE (log.contains ("GlobalSettings: Loaded language index from file = " + juce::String (index)));
        EXPECT_TRUE (log.contains ("GlobalSettings: Invalid language index, forcing to English (0)"));

        // Korean comes first so that the 0 below must be the work of the second call and not a
        // leftover.
        settings.setLanguageIndex (Language::korean);
        settings.setLanguageIndex (index);
        EXPECT_EQ (settings.globalLanguageIndex, 0);
        // The table of codes must accept any index, even one far outside it.
        EXPECT_EQ (languageCodes[index], "EN");
    }
}

TEST_F (Settings, ANumberThatIsNoNumberKeepsTheDefault)
{
    // An integer too long for int keeps the default here. Priorities of server notices differ:
    // those stop at the limits of int.
    for (const auto* text : { "99999999999999999999999", "-99999999999999999999999", "nan", "inf", "abc", "" })
    {
        writeFile ({ { "GlobalTheme", text },
                     { "GlobalLanguageIndex", text },
                     { "GlobalBufferSize", text },
                     { "GlobalDetectionMode", text },
                     { "GlobalDensity", text },
                     { "GlobalFaderOpacity", text } });
        const GlobalSettings settings (file);

        SCOPED_TRACE (text);
        EXPECT_EQ (choicesOf (settings), defaultChoices);
        EXPECT_EQ (std::tuple (settings.globalBufferSize, settings.globalDetectionMode, settings.globalDensity),
                   std::tuple (512, 1, 2));

        // A long run of digits is a number, if a silly one; what is not a finite number keeps the default.
        EXPECT_TRUE (std::isfinite (settings.globalFaderOpacity));
        // The long runs of digits lie far below the largest float, so as an opacity they count as
        // numbers and only have to be finite.
        if (! readNumber (text).has_value())
        {
            EXPECT_FLOAT_EQ (settings.globalFaderOpacity, 0.5f);
        }
    }
}

TEST_F (Settings, AFlagIsANumberAndAnythingElseKeepsTheDefault)
{
    // The text is read as a number, its fraction is dropped and anything but zero is true, so 0.5
    // is false and -1 is true. 4294967296 is 2 to the power of 32, which would become 0 if it were
    // cut to 32 bits. An empty optional stands for the default, so even the word "true" leaves
    // AdvancedOnly false.
    const struct
    {
        const char* text;
        std::optional<bool> expected;
    } cases[] { { "1", true },           { "0", false },         { " 2 ", true }, { "0.5", false }, { "-1", true },
                { "-2147483648", true }, { "4294967296", true }, { "yes", {} },   { "true", {} },   { "", {} } };

    for (const auto& [text, expected] : cases)
    {
        writeFile ({ { "AdvancedOnly", text }, { "AutoBufferEnabled", text }, { "GlobalPresetMode", text } });
        const GlobalSettings settings (file);

        SCOPED_TRACE (text);
        EXPECT_EQ (settings.globalAdvancedOnly, expected.value_or (false));
        // This flag is the one of the three that defaults to true, so the test can tell "keeps the
        // default" from "reads as false".
        EXPECT_EQ (settings.globalAutoBuffer, expected.value_or (true));
        EXPECT_EQ (settings.globalPresetMode, expected.value_or (false));
    }
}

TEST_F (Settings, OnlyWebAddressesCountAsAddresses)
{
    // Spaces around an address are removed. One without http or https in front comes out empty.
    const std::pair<const char*, const char*> cases[] { { " https://example.org ", "https://example.org" },
                                                        { "http://127.0.0.1:8080", "http://127.0.0.1:8080" },
                                                        { "file:///etc/passwd", "" },
                                                        { "example.org", "" },
                                                        { "", "" } };

    for (const auto& [given, expected] : cases)
    {
        writeFile ({ { "GlobalSiteAddress", given } });
        EXPECT_EQ (GlobalSettings (file).globalSiteAddress, expected);

        // The file now holds only this key, so the two addresses are tested apart from each other.
        writeFile ({ { "GlobalVideoChannelAddress", given } });
        EXPECT_EQ (GlobalSettings (file).globalVideoChannelAddress, expected);
    }
}

TEST_F (Settings, AnUnreadableFileGivesTheDefaultsAndIsKeptAside)
{
    const auto repeated = juce::String::repeatedString;
    const juce::String start = "<PROPERTIES><VALUE name=\"GlobalTheme\" val=\"4\"/>", end = "</PROPERTIES>";

    // The first text is never closed, the second is no XML, and the third is well-formed but has
    // the wrong root. The rest are well-formed and refused for their depth or bulk; the last
    // exceeds maxDocumentBytes by the length of its tags.
    for (const auto& text : { start, juce::String ("PROP\x7f\x01"), juce::String ("<PRESET/>"),
                              start + repeated ("<a>", 200000) + repeated ("</a>", 200000) + end,
                              start + repeated ("<VALUE name=\"a\" val=\"1\"/>", 100000) + end,
                              start + repeated (" ", (int) maxDocumentBytes) + end })
    {
        // Some of these texts run to hundreds of thousands of characters, so the trace shows only
        // the start.
        SCOPED_TRACE (text.substring (0, 80));
        writeText (text);

        EXPECT_EQ (choicesOf (GlobalSettings (file)), defaultChoices);
        EXPECT_EQ (stored ("PluginIdentifier"), "Fendracor");

        const auto aside = file.getSiblingFile ("settings.unreadable");
        // EXPECT_TRUE keeps a failure from printing both texts in full, as EXPECT_EQ would.
        EXPECT_TRUE (aside.loadFileAsString() == text);
        // Each case uses the same name for its copy, so an old one must not be there to be
        // mistaken for the next.
        aside.deleteFile();
    }
}

TEST_F (Settings, ADamagedFileNeverStopsTheNextChangeFromBeingSaved)
{
    writeFile ({ { "GlobalTheme", "4" }, { "GlobalLanguageIndex", "2" }, { "GlobalFaderOpacity", "0.5" } });
    const auto sound = file.loadFileAsString().toStdString();
    juce::Random random (1);

    for (int round = 0; round < 200; ++round)
    {
        const auto damaged = mutated (sound, random);
        file.replaceWithData (damaged.data(), damaged.size());

        {
            // The store closes at the end of this block, and the new theme must be in the file by
            // then.
            GlobalSettings settings (file);
            ASSERT_TRUE (isValidLanguage (settings.globalLanguageIndex)) << damaged;
            settings.setTheme (9);
        }

        // The intact file holds theme 4, so a 9 can only come from the change just made.
        ASSERT_EQ (GlobalSettings (file).globalTheme, 9) << damaged;
    }
}

TEST_F (Settings, AFailedSaveKeepsTheOldFileAndIsMadeUpForLater)
{
    writeFile ({ { "GlobalTheme", "4" } });
    GlobalSettings settings (file);
    settings.setTheme (8);

    {
        // Writes fail for as long as this object lives.
        const FullDisk fullDisk;
        EXPECT_FALSE (settings.propertiesFile->saveIfNeeded());
    }

    EXPECT_EQ (stored ("GlobalTheme"), "4");
    // No setter runs between the two saves, so the failed one must have left the change marked as
    // unsaved. Otherwise this call would find nothing to do and the file would keep theme 4.
    EXPECT_TRUE (settings.propertiesFile->saveIfNeeded());
    EXPECT_EQ (stored ("GlobalTheme"), "8");
}

TEST_F (Settings, WorkInMemoryWhenTheFolderCannotBeMade)
{
    // Creates an ordinary file under the name that the folder should have, so the folder cannot be
    // made.
    ASSERT_TRUE (file.getParentDirectory().create());
    GlobalSettings settings (file);

    settings.setTheme (8);
    // Shutting down makes the store try to save, which fails and is logged; the value in memory
    // must outlast that.
    stopJuce();
    startJuce();

    EXPECT_EQ (settings.globalTheme, 8);
    EXPECT_TRUE (log.contains ("GlobalSettings: Failed to save"));
}

using SettingsThreads = Settings;

TEST_F (SettingsThreads, AWorkerSavesItsKeysWhileTheUserChangesOthers)
{
    GlobalSettings settings (file);

    std::thread worker (
        [&]
        {
            for (int i = 1; i <= 50; ++i)
            {
                // The worker touches one key and the main thread another, but both go through the
                // same store and file. A save that wrote an outdated copy of the whole set could
                // lose the other thread's value.
                settings.propertiesFile->setValue ("GlobalLastMessageCheckTime", i);
                settings.propertiesFile->saveIfNeeded();
            }
        });

    for (int theme = 0; theme <= 500; ++theme)
        settings.setTheme (theme);

    worker.join();

    // The worker's last save may have come before the last theme was set, so the rest is written
    // once both are done.
    EXPECT_TRUE (settings.propertiesFile->saveIfNeeded());
    EXPECT_EQ (stored ("GlobalLastMessageCheckTime"), "50");
    EXPECT_EQ (stored ("GlobalTheme"), "500");
}

} // namespace
} // namespace fendracor
