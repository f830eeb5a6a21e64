/*
 * Checks how a settings store notifies its listeners when the advanced mode, theme or language
 * changes. Listeners join a list and hold a subscription that removes them when reset or
 * destroyed, while the mode and the theme also have a single callback slot. The fixture's recorder
 * appends a name and the received value to one shared list, so a test compares both who was called
 * and in what order.
 */
#include "Harness/Harness.h"
#include "Settings/GlobalSettings.h"

namespace fendracor
{
namespace
{

using testing::ElementsAre;

struct SettingsCallbacks : testing::Test
{
    auto recorder (std::string name)
    {
        // The name is copied into the callback, which may run long after this call. A mode of true
        // arrives as 1, hence entries such as "advanced1".
        return [this, name] (int value) { calls.push_back (name + std::to_string (value)); };
    }

    // Declared before the settings, whose path is built from it, so the store is also destroyed
    // before its folder.
    TemporaryFolder folder;
    LogCapture log;
    GlobalSettings settings { folder / "settings" };
    std::vector<std::string> calls;
};

TEST_F (SettingsCallbacks, HearEachChangeOnceAndNothingElse)
{
    const Subscription subscriptions[] { settings.advancedOnlyListeners.add (recorder ("advanced")),
                                         settings.themeListeners.add (recorder ("theme")),
                                         settings.languageListeners.add (nullptr),
                                         settings.languageListeners.add (recorder ("language")) };
    settings.onAdvancedOnlyChanged = recorder ("singleAdvanced");
    settings.onThemeChanged = recorder ("singleTheme");

    // The first pass changes the three values; the second sets the same ones again and must
    // neither call anyone nor mark the file as unsaved. Saving at the end of a pass clears that
    // mark for the next.
    for (const auto isChange : { true, false })
    {
        settings.setAdvancedOnly (true);
        settings.setTheme (4);
        settings.setLanguageIndex (2);

        EXPECT_EQ (settings.propertiesFile->needsToBeSaved(), isChange);
        settings.propertiesFile->saveIfNeeded();
    }

    // For one change the list is called before the single callback. The null listener added for
    // the language is passed over without a logged exception.
    EXPECT_THAT (calls, ElementsAre ("advanced1", "singleAdvanced1", "theme4", "singleTheme4", "language2"));
    EXPECT_EQ (log.count ("Global language index set to: 2"), 1);
    EXPECT_FALSE (log.contains ("exception"));
}

TEST_F (SettingsCallbacks, OneThatThrowsIsLoggedAndStopsNothing)
{
    // Two kinds of failure, since a standard exception has a message to log and a thrown int does
    // not.
    const auto fail = [] (int) { throw std::runtime_error ("broken"); };
    const auto failStrangely = [] (int) { throw 1; };

    const Subscription subscriptions[] { settings.advancedOnlyListeners.add (fail),
                                         settings.advancedOnlyListeners.add (recorder ("advanced")),
                                         settings.languageListeners.add (failStrangely),
                                         settings.languageListeners.add (recorder ("language")) };
    settings.onAdvancedOnlyChanged = failStrangely;
    settings.onThemeChanged = fail;

    settings.setAdvancedOnly (true);
    settings.setTheme (3);
    settings.setLanguageIndex (4);

    EXPECT_THAT (calls, ElementsAre ("advanced1", "language4"));
    // The new values are stored although callbacks for them threw.
    EXPECT_EQ (std::tuple (settings.globalAdvancedOnly, settings.globalTheme, settings.globalLanguageIndex),
               std::tuple (true, 3, 4));

    for (const auto* line :
         { "GlobalSettings AdvancedOnly callback exception: broken",
           "GlobalSettings AdvancedOnly legacy callback unknown exception",
           "GlobalSettings Theme callback exception: broken", "GlobalSettings Language callback unknown exception" })
        EXPECT_EQ (log.count (line), 1) << line;
}

TEST_F (SettingsCallbacks, ARegistrantTakesOnlyItsOwnEntryWithIt)
{
    auto first = settings.themeListeners.add (recorder ("first"));
    const auto second = settings.themeListeners.add (recorder ("second"));
    settings.setTheme (2);

    // The third listener joins after the first has left, so it must not displace the second, nor
    // may the first's removal shift who gets called.
    first.reset();
    const auto third = settings.themeListeners.add (recorder ("third"));
    settings.setTheme (3);

    EXPECT_THAT (calls, ElementsAre ("first2", "second2", "second3", "third3"));
}

TEST_F (SettingsCallbacks, AClosedWindowTakesItsEntriesAndTheOtherStillHears)
{
    struct Window
    {
        Subscription advancedOnly, language;
    };

    const auto open = [&] (const std::string& name)
    {
        return Window { settings.advancedOnlyListeners.add (recorder (name + "Advanced")),
                        settings.languageListeners.add (recorder (name + "Language")) };
    };

    std::optional<Window> first { open ("first") };
    const auto second = open ("second");
    first.reset();

    settings.setAdvancedOnly (true);
    settings.setLanguageIndex (Language::japanese);

    EXPECT_THAT (calls, ElementsAre ("secondAdvanced1", "secondLanguage2"));
}

TEST_F (SettingsCallbacks, RegistrantsMayComeAndGoDuringANotification)
{
    // Declared ahead of the callback, which captures them by reference and resets or assigns them
    // while it runs.
    Subscription leaver, removed, newcomer;

    leaver = settings.themeListeners.add (
        [&, record = recorder ("leaver")] (int theme)
        {
            // Ends the callback's own subscription during its call. The record after it must still
            // work, so the callback has to stay alive until it returns.
            leaver.reset();
            removed.reset();
            newcomer = settings.themeListeners.add (recorder ("newcomer"));
            record (theme);
        });
    removed = settings.themeListeners.add (recorder ("removed"));
    const auto stayer = settings.themeListeners.add (recorder ("stayer"));

    settings.setTheme (2);
    settings.setTheme (3);

    // In the first round the removed listener is dropped before its turn and the newcomer is not
    // called yet; it hears the next change, after the stayer.
    EXPECT_THAT (calls, ElementsAre ("leaver2", "stayer2", "stayer3", "newcomer3"));
}

TEST_F (SettingsCallbacks, NobodyIsLeftWithAValueThatACallbackReplaced)
{
    const auto corrector = settings.themeListeners.add ([&] (int theme) { settings.setTheme (std::min (theme, 9)); });
    const auto follower = settings.themeListeners.add (recorder ("theme"));

    // The corrector answers 20 by setting 9 from inside the notification. Its own call with 9 sets
    // 9 again, which changes nothing and ends the recursion. The follower may not be handed the
    // outdated 20 afterwards.
    settings.setTheme (20);

    EXPECT_EQ (calls.back(), "theme9");
}

TEST_F (SettingsCallbacks, ASubscriptionMayOutliveItsStore)
{
    const auto captured = std::make_shared<int>();
    // The store is a temporary and is gone at the end of this statement, while the subscription
    // lives on.
    auto subscription = GlobalSettings (folder / "other").themeListeners.add ([captured] (int) {});

    subscription.reset();

    // One owner is left, so the callback and its copy of the pointer have been freed.
    EXPECT_EQ (captured.use_count(), 1);
}

} // namespace
} // namespace fendracor
