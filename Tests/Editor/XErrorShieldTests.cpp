/*
 * Provokes X errors on two connections, JUCE's and one that plays the host's, and checks which
 * error handlers hear of them. X has one error handler for the whole process, so the order in
 * which the handlers are set and the windows opened is what each test is about. The tests exist
 * only on Linux and BSD.
 */
#include "Editor/OpenEditor.h"
#include "Editor/Parts/XErrorShield.h"
#include "Harness/HostXErrors.h"

namespace fendracor
{
namespace
{

#if JUCE_LINUX || JUCE_BSD
TEST (XErrors, AnOpenWindowKeepsItsOwnFromTheHostAndPassesOnTheHostsOwn)
{
    const auto ours = hostx::juceConnection();
    ASSERT_NE (ours, nullptr);
    const auto theirs = hostx::openHostConnection();
    ASSERT_NE (theirs, nullptr);
    hostx::HostHandler host;

    hostx::askAboutAWindowThatIsGone (ours);
    ASSERT_EQ (host.takeErrors(), std::vector { ours }) << "before any window, nothing stands between";

    {
        PluginProcessor processor;
        OpenEditor editor (processor);
        // A running total, so the test compares it with its value just before the error.
        const auto droppedBefore = countXErrorsDropped();

        hostx::askAboutAWindowThatIsGone (ours);
        EXPECT_TRUE (host.takeErrors().empty()) << "an error of the window's own connection reached the host";
        EXPECT_EQ (countXErrorsDropped(), droppedBefore + 1);

        hostx::askAboutAWindowThatIsGone (theirs);
        EXPECT_EQ (host.takeErrors(), std::vector { theirs }) << "the host's own errors still reach it";
    }

    // The last requests of a closed window may still bring errors, so the shield stays until JUCE shuts down.
    hostx::askAboutAWindowThatIsGone (ours);
    // The editor is gone by now, and an empty list shows that the shield still stands before the
    // host's handler.
    EXPECT_TRUE (host.takeErrors().empty());

    hostx::closeHostConnection (theirs);
}

// Whether the handler set over the shield passes errors on to the one it replaced, as a well-behaved one does.
struct XErrorsReplaced : testing::TestWithParam<bool>
{
};

TEST_P (XErrorsReplaced, AWindowThatOpensPutsTheShieldBackInFrontOfAHandlerSetOverIt)
{
    const auto ours = hostx::juceConnection();
    const auto theirs = hostx::openHostConnection();
    ASSERT_NE (theirs, nullptr);
    hostx::HostHandler host;

    {
        PluginProcessor processor;
        // Opened and closed at once, only to leave the shield in place for the late handler to
        // cover.
        const OpenEditor editor (processor);
    }

    hostx::LateHandler late (GetParam());
    hostx::askAboutAWindowThatIsGone (ours);
    ASSERT_EQ (late.takeErrors(), std::vector { ours }) << "the late handler stands in front of the shield";
    // A late handler that passes errors on may have let this one through to the host, so the list
    // is emptied before the next checks.
    host.takeErrors();

    {
        PluginProcessor processor;
        const OpenEditor editor (processor);
        const auto droppedBefore = countXErrorsDropped();

        hostx::askAboutAWindowThatIsGone (ours);
        EXPECT_TRUE (late.takeErrors().empty()) << "an error of the window's own connection passed the shield";
        EXPECT_TRUE (host.takeErrors().empty());
        EXPECT_EQ (countXErrorsDropped(), droppedBefore + 1);

        hostx::askAboutAWindowThatIsGone (theirs);
        EXPECT_EQ (late.takeErrors(), std::vector { theirs }) << "the handler in force hears the others' errors";
        // The late handler replaced the shield, which now stands in front of it again. An error
        // passed on therefore comes back to the shield, and must go on to the host once instead of
        // circling. Without passing on, it ends at the late handler and the host's list stays
        // empty.
        EXPECT_EQ (host.takeErrors(), GetParam() ? std::vector { theirs } : std::vector<hostx::Connection> {})
            << "and passes them on, once, if it does so itself";
    }

    hostx::closeHostConnection (theirs);
}

INSTANTIATE_TEST_SUITE_P (PassingOnOrNot, XErrorsReplaced, testing::Bool());
#endif

} // namespace
} // namespace fendracor
