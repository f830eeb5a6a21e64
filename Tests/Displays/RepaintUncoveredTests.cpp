/*
 * Asks for a repaint of a display partly covered by a panel and looks at the areas that reach the
 * window. An opaque, visible panel in front is spared; in the other arrangements the panel's area
 * must be asked for too. The counter sits on the window because a child's repaint request climbs
 * to its parent.
 */
#include "Displays/OnScreen.h"
#include "Displays/RepaintCounter.h"
#include "Harness/Harness.h"

namespace fendracor
{
namespace
{

struct Panel : juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::grey); }
};

/** A display that fills its window, and a panel over its lower right corner. */
struct Covered : testing::Test
{
    Covered()
    {
        // The window must be visible, as JUCE drops the repaint requests of a hidden component.
        window.setSize (300, 200);
        window.setVisible (true);
        window.addAndMakeVisible (display);
        window.addAndMakeVisible (panel);
        display.setBounds (window.getLocalBounds());
        panel.setBounds (200, 100, 100, 100);
    }

    // Each call puts a new counter in place of the last one, which the window deletes, so a
    // returned reference holds only until the next call.
    const juce::RectangleList<int>& repaintDisplay()
    {
        const auto& counter = RepaintCounter::watch (window);
        repaintUncovered (display);
        return counter.getAreas();
    }

    juce::Component window, display;
    Panel panel;
};

TEST_F (Covered, AnOpaquePanelInFrontIsLeftOutAndTheRestIsAskedFor)
{
    panel.setOpaque (true);
    const auto& areas = repaintDisplay();

    EXPECT_FALSE (areas.intersectsRectangle (panel.getBounds())) << areas.getBounds().toString();

    // What must be repainted is an L: the 300 by 200 window without its 100 by 100 corner. Its
    // bounds equal the window's, so the areas themselves are subtracted.
    juce::RectangleList<int> wanted (window.getLocalBounds());
    wanted.subtract (panel.getBounds());
    juce::RectangleList<int> missing (wanted);
    missing.subtract (areas);
    EXPECT_TRUE (missing.isEmpty()) << missing.getBounds().toString();
}

TEST_F (Covered, APanelThatShowsWhatLiesBelowItIsRepaintedWithTheDisplay)
{
    struct Case
    {
        const char* name;
        std::function<void (Covered&)> arrange;
    };

    for (const auto& c : { Case { "translucent", [] (Covered&) {} },
                           Case { "hidden", [] (Covered& f) { f.panel.setOpaque (true), f.panel.setVisible (false); } },
                           Case { "behind", [] (Covered& f) { f.panel.setOpaque (true), f.panel.toBack(); } } })
    {
        SCOPED_TRACE (c.name);
        // The cases share one panel, so each starts from the same state before it arranges its
        // own.
        panel.setOpaque (false);
        panel.setVisible (true);
        panel.toFront (false);
        c.arrange (*this);

        EXPECT_EQ (repaintDisplay().getBounds(), window.getLocalBounds());
        // The bounds alone would also fit an L that leaves the panel out, so the corner is checked
        // by itself.
        EXPECT_TRUE (repaintDisplay().containsRectangle (panel.getBounds()));
    }
}

} // namespace
} // namespace fendracor
