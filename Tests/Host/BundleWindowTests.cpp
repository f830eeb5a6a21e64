#include "Harness/Harness.h"
#include "Host/HostedPlugin.h"
#include "Support/ParameterIDs.h"

// What the window tells a host about its size, through VST3: the host's side here is JUCE's, which answers every
// resize request with the size it gave and asks the window whether it may be resized before each change of its own.

namespace fendracor::host
{
namespace
{

struct BundleWindow : testing::Test
{
    BundleWindow()
    {
        window.setSize (10, 10);
        window.addToDesktop (0);
        window.setVisible (true);
        window.addAndMakeVisible (*hostSide);
    }

    // JUCE's host side answers a change of the plug-in's window with a posted call that does not check whether the
    // host side still exists, so the calls run out before it goes, and nothing is dispatched after. Closing the
    // window posts updates of its own, which run out before the plug-in goes.
    ~BundleWindow() override
    {
        pumpMessages (100);
        hostSide.reset();
        pumpMessages (100);
    }

    /** The host side of the window, and the plug-in's own window inside it. */
    juce::Rectangle<int> hostBounds() const { return hostSide->getLocalBounds(); }
    juce::Rectangle<int> pluginBounds() const { return hostSide->getChildComponent (0)->getBounds(); }

    bool settlesAt (int width, int height)
    {
        return pumpUntil ([&] { return pluginBounds() == juce::Rectangle (width, height); }, 5000);
    }

    /** As a host does when the user drags its window's frame. */
    void resizeHostWindow (int width, int height)
    {
        hostSide->setSize (width, height);
        pumpMessages (50);
    }

    HostedPlugin plugin { Clip { { 1, 4800 } } };
    juce::Component window;
    std::unique_ptr<juce::AudioProcessorEditor> hostSide { plugin.getInstance().createEditor() };
};

TEST_F (BundleWindow, MiniAsksTheHostForItsSizeAndForbidsResizingUntilItEnds)
{
    ASSERT_TRUE (settlesAt (1000, 600));

    plugin.setParameter (ParamID::miniMode, "on");
    ASSERT_TRUE (settlesAt (1000, 180)) << pluginBounds().toString();
    EXPECT_EQ (hostBounds(), juce::Rectangle (1000, 180)) << hostBounds().toString();

    // The host asks before it resizes; the small layout keeps its size whatever the frame does.
    resizeHostWindow (1200, 400);
    EXPECT_EQ (pluginBounds(), juce::Rectangle (1000, 180)) << pluginBounds().toString();

    plugin.setParameter (ParamID::miniMode, "off");
    ASSERT_TRUE (settlesAt (1000, 600)) << pluginBounds().toString();
    EXPECT_EQ (hostBounds(), juce::Rectangle (1000, 600)) << hostBounds().toString();
}

TEST_F (BundleWindow, TheFullLayoutFollowsTheHostsFrameBothWays)
{
    ASSERT_TRUE (settlesAt (1000, 600));

    for (const auto size : { juce::Rectangle (1300, 750), juce::Rectangle (900, 560), juce::Rectangle (1000, 600) })
    {
        resizeHostWindow (size.getWidth(), size.getHeight());
        EXPECT_TRUE (settlesAt (size.getWidth(), size.getHeight())) << pluginBounds().toString();
    }
}

} // namespace
} // namespace fendracor::host
