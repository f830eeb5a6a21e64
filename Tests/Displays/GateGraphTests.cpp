/*
 * Reads the gate's curve from single pixels of its picture, moves the graph with made-up mouse
 * events, and hands it parameters from a second thread. The fixture's size fixes the scale that
 * turns decibels into pixels, so the two must change together.
 */
#include "Displays/NoiseGateGraphComponent.h"
#include "Displays/RepaintCounter.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"

#include <thread>

namespace fendracor
{
namespace
{

/** At this size a decibel is four pixels. */
struct GateGraph : testing::Test
{
    GateGraph()
    {
        graph.setSize (340, 340);
        graph.setActive (true);
    }

    bool curvePasses (int inputDb, int outputDb)
    {
        // Unity at 0 dB lies at (330, 10). An input of -45 and an output of -70 give x = 330 - 180
        // = 150 and y = 10 + 280 = 290.
        return pictureOf (graph).getPixelAt (330 + 4 * inputDb, 10 - 4 * outputDb).getSaturation() > 0.5f;
    }

    void dragBy (juce::Point<float> offset)
    {
        const juce::Point grip (50.0f, 50.0f);
        graph.mouseDown (mouseEventAt (graph, grip, grip));
        graph.mouseDrag (mouseEventAt (graph, grip + offset, grip));
    }

    NoiseGateGraphComponent graph;
};

using GateGraphThreads = GateGraph;

TEST_F (GateGraph, LiesTheRangeBelowUnityUpToTheThreshold)
{
    // Below -32 the curve lies 25 dB under unity, so -45 comes out at -70. At -32 it jumps from
    // -57 to -32, and -45 lies on that step.
    graph.updateParameters (-32.0f, -25.0f);

    EXPECT_TRUE (curvePasses (-45, -70));
    EXPECT_FALSE (curvePasses (-45, -45));
    EXPECT_TRUE (curvePasses (-32, -45)) << "the step";
    EXPECT_TRUE (curvePasses (-15, -15));
    EXPECT_FALSE (curvePasses (-15, -40));
}

TEST_F (GateGraph, LimitsItsParametersAndIgnoresThoseThatAreNotNumbers)
{
    graph.updateParameters (std::numeric_limits<float>::infinity(), -10.0f);
    graph.updateParameters (std::nanf (""), std::nanf (""));
    // The infinite threshold ends at 0 dB, where the step from -10 to 0 passes -5. The second call
    // changes neither value.
    EXPECT_TRUE (curvePasses (-15, -25));
    EXPECT_TRUE (curvePasses (0, -5));

    // A range of +10 is limited to 0, which leaves unity even below the threshold.
    graph.updateParameters (-20.0f, 10.0f);
    EXPECT_TRUE (curvePasses (-45, -45));
}

TEST_F (GateGraph, DrawsNothingWhileInactive)
{
    graph.setActive (false);
    EXPECT_TRUE (pictureOf (graph).getPixelAt (170, 170).isTransparent());
}

TEST_F (GateGraph, IsDraggedNoFurtherThanItsParentsEdges)
{
    dragBy ({ -30.0f, 20.0f });
    EXPECT_EQ (graph.getPosition(), juce::Point (-30, 20));

    juce::Component editor;
    editor.setSize (1000, 600);
    editor.addChildComponent (graph);

    // The graph starts from (-30, 20), where it was dragged without a parent. Its limits are now
    // 1000 - 340 = 660 across and 600 - 340 = 260 down.
    dragBy ({ 2000.0f, -100.0f });
    EXPECT_EQ (graph.getBounds(), juce::Rectangle (660, 0, 340, 340));
    dragBy ({ -2000.0f, 2000.0f });
    EXPECT_EQ (graph.getPosition(), juce::Point (0, 260));
}

TEST_F (GateGraphThreads, TakesParametersFromAnotherThread)
{
    graph.setVisible (true);
    const auto& repaints = RepaintCounter::attachTo (graph);

    std::thread ([&] { graph.updateParameters (-32.0f, -25.0f); }).join();

    EXPECT_TRUE (pumpUntil ([&] { return repaints > 0; }));
    EXPECT_TRUE (curvePasses (-45, -70));
}

} // namespace
} // namespace fendracor
