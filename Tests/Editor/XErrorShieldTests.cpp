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
        const auto droppedBefore = countXErrorsDropped();

        hostx::askAboutAWindowThatIsGone (ours);
        EXPECT_TRUE (host.takeErrors().empty()) << "an error of the window's own connection reached the host";
        EXPECT_EQ (countXErrorsDropped(), droppedBefore + 1);

        hostx::askAboutAWindowThatIsGone (theirs);
        EXPECT_EQ (host.takeErrors(), std::vector { theirs }) << "the host's own errors still reach it";
    }

    // The last requests of a closed window may still bring errors, so the shield stays until JUCE shuts down.
    hostx::askAboutAWindowThatIsGone (ours);
    EXPECT_TRUE (host.takeErrors().empty());

    hostx::closeHostConnection (theirs);
}
#endif

} // namespace
} // namespace fendracor
