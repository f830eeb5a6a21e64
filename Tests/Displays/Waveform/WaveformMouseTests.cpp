/*
 * Sends mouse events to the waveform display and checks what they do to parameters, host gestures,
 * the time window and the log. The fixtures build on each other: the first turns positions and
 * steps into handler calls, the second starts from known values in focus mode, and the third puts
 * the display on a window so that events pass through its peer. A drag is a press, one or more
 * moves and a release, and the pointer's position carries over from one call to the next.
 */
#include "Harness/HostEar.h"
#include "WaveformRig.h"

namespace fendracor
{
namespace
{

using Point = juce::Point<float>;
using Values = std::map<std::string, float>;

// At two columns a millisecond and five rows a decibel, the threshold of -20 dB is row 100 and the
// closed level, -20 - 40 = -60 dB, is row 300. The attack takes 40 columns, the hold 100 and the
// release 200, which gives the points below from left to right.
const Values startValues { { ParamID::threshold, -20.0f }, { ParamID::range, -40.0f },   { ParamID::attack, 20.0f },
                           { ParamID::hold, 50.0f },       { ParamID::release, 100.0f }, { ParamID::curve, 0.0f } };

// Where those values put the control points.
constexpr Point attackStart { 299, 300 }, attackMarker { 340, 100 }, holdEnd { 439, 100 }, releaseMiddle { 539, 200 },
    releaseEnd { 639, 300 };

struct WaveformMouse : testing::Test, WaveformRig
{
    void press (Point position) { waveform->mouseDown (mouseEventAt (*waveform, pointer = position, position)); }
    void move (Point step) { waveform->mouseDrag (mouseEventAt (*waveform, pointer += step, pointer)); }
    void letGo() { waveform->mouseUp (mouseEventAt (*waveform, pointer, pointer)); }

    // Ctrl is held unless a caller passes other modifiers, because the wheel changes the window
    // only together with it.
    void turnWheel (float deltaY, juce::ModifierKeys modifiers = juce::ModifierKeys::ctrlModifier)
    {
        waveform->mouseWheelMove (mouseEventAt (*waveform, {}, {}, 0, modifiers),
                                  { 0.0f, deltaY, false, false, false });
    }

    Point pointer;
    LogCapture log;
};

struct WaveformFocus : WaveformMouse
{
    WaveformFocus()
    {
        restoreStartValues();
        waveform->setFocusMode (true);
    }

    void restoreStartValues()
    {
        for (const auto& [id, value] : startValues)
            set (id, value);
    }

    void expectOnlyChanges (Values expected)
    {
        // Inserting into a map leaves existing keys alone, so the expected changes win and the
        // start values fill in the rest. That way parameters which should have stayed put are
        // checked as well.
        expected.insert (startValues.begin(), startValues.end());

        for (const auto& [id, value] : expected)
            EXPECT_NEAR (get (id), value, 0.03f) << id;
    }

    bool showsPointAt (Point position)
    {
        // The points have a colour of their own, close to the fader trace's but not equal to it,
        // so the comparison is exact.
        return picture().getPixelAt ((int) position.x, (int) position.y).getARGB() == 0xfffff8e1;
    }
};

TEST_F (WaveformFocus, EachPointMovesItsOwnParameters)
{
    // The speed grows with the length of a single step: one column moves the release by 5.05 ms,
    // ten by 55 ms and a hundred by 875 ms. Ten rows are 16.5 dB, so a range of -40 dB becomes
    // -23.5 dB. Results stop at the limits, as with an attack of 50 ms or a threshold of 0 dB. The
    // last two cases bound the reach of a point, which lies between 24 and 26 rows.
    const struct
    {
        Point from;
        std::vector<Point> steps;
        Values changes;
    } cases[] {
        { attackStart, { { 10, -10 } }, { { ParamID::range, -23.5f } } },
        { attackMarker, { { 10, 10 } }, { { ParamID::attack, 36.5f }, { ParamID::threshold, -36.5f } } },
        { attackMarker, { { 200, -200 } }, { { ParamID::attack, 50.0f }, { ParamID::threshold, 0.0f } } },
        { holdEnd, { { 10, -10 } }, { { ParamID::hold, 105.0f }, { ParamID::threshold, -3.5f } } },
        { releaseEnd, { { -10, 10 } }, { { ParamID::release, 45.0f }, { ParamID::range, -56.5f } } },
        { releaseEnd, { { 100, 0 } }, { { ParamID::release, 975.0f } } },
        { releaseEnd, { { 300, 0 } }, { { ParamID::release, 1000.0f } } },

        // The middle of the release keeps to the first axis that is clearly ahead.
        { releaseMiddle, { { 10, -2 }, { 0, -30 } }, { { ParamID::release, 155.0f } } },
        { releaseMiddle, { { 2, -10 }, { 30, 0 } }, { { ParamID::curve, 2.475f } } },
        { releaseMiddle, { { 11, -10 }, { 1, 0 } }, { { ParamID::curve, 2.475f }, { ParamID::release, 105.05f } } },

        { attackMarker.translated (0, -24), { { 10, 0 } }, { { ParamID::attack, 36.5f } } },
        { attackMarker.translated (0, -26), { { 10, 0 } }, {} },
    };

    for (const auto& [from, steps, changes] : cases)
    {
        SCOPED_TRACE ((from.toString() + " by " + steps[0].toString()).toStdString());
        restoreStartValues();
        press (from);

        for (const auto step : steps)
            move (step);

        letGo();
        expectOnlyChanges (changes);
    }
}

/** Focus mode on a window of its own, which the pointer reaches as the system's events do. */
struct ShownWaveformFocus : WaveformFocus
{
    ShownWaveformFocus()
    {
        // The component needs a peer of its own, since pointerAt hands its events to that peer.
        waveform->addToDesktop (0);
        waveform->setVisible (true);
    }

    void pointerAt (Point position, juce::ModifierKeys buttons = {})
    {
        waveform->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons, 0.0f,
                                               0.0f, juce::Time::currentTimeMillis());
    }

    void dragBy (Point from, Point step)
    {
        // Hover, press, drag and release. The button is up again in the last event, and that alone
        // ends the drag.
        pointerAt (from);
        pointerAt (from, juce::ModifierKeys::leftButtonModifier);
        pointerAt (from + step, juce::ModifierKeys::leftButtonModifier);
        pointerAt (from + step);
    }

    /** The centre of the points drawn right of a column. */
    Point pointsRightOf (int column)
    {
        // Averages the positions of all pixels in the points' colour. If there are none the result
        // is the origin, which the caller's check against column 900 rejects.
        const auto image = picture();
        juce::Point<int> sum;
        int count = 0;

        for (int x = column; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight(); ++y)
                if (image.getPixelAt (x, y).getARGB() == 0xfffff8e1)
                {
                    sum += { x, y };
                    ++count;
                }

        return count > 0 ? sum.toFloat() / (float) count : Point();
    }
};

TEST_F (ShownWaveformFocus, ADragMovesTheReleaseFromTheValueInForce)
{
    const struct
    {
        // A drag to the right stops at 1000 ms: 990 and five columns would give more. A value
        // already above that is neither raised nor pulled back to 1000, and a drag to the left
        // starts from the value itself: 1200 - 5.05 = 1194.95.
        float release, step, expected;
    } cases[] {
        { 1200, -1, 1194.95f }, { 1200, 1, 1200 }, { 1200, 40, 1200 }, { 1500, -2, 1489.8f }, { 990, 5, 1000 }
    };

    for (const auto& [release, step, expected] : cases)
    {
        SCOPED_TRACE (juce::String (release) + " by " + juce::String (step));
        set (ParamID::release, release);

        // Beyond the window, both release points wait at its right edge.
        const auto releasePoints = pointsRightOf (900);
        ASSERT_GT (releasePoints.x, 900.0f);

        dragBy (releasePoints, { step, 0 });
        expectOnlyChanges ({ { ParamID::release, expected } });
    }
}

TEST_F (WaveformFocus, ADragDuringPlaybackIsOneGesture)
{
    const HostEar host (processor);
    press (holdEnd);
    // Pressing alone must not begin a gesture; the first move does.
    EXPECT_EQ (host.begun().size(), 0);

    for (int step = 0; step < 3; ++step)
    {
        // Fresh audio between the moves makes the display update its trace in the middle of the
        // drag.
        show (steady (0.5f, 512));
        move ({ 10, 0 });
    }

    letGo();
    // Each step of ten columns adds 55 ms, so 50 becomes 215 ms. One step of thirty would have
    // added more.
    expectOnlyChanges ({ { ParamID::hold, 215.0f } });
    // All six parameters of the envelope take part in the gesture, although only the hold changes.
    EXPECT_EQ (host.begun().size(), 6);
    EXPECT_EQ (host.numStrayChanges(), 0);
    EXPECT_TRUE (host.open().empty());
    // 165 ms more hold are 330 columns, and the point has to follow.
    EXPECT_TRUE (showsPointAt (holdEnd.translated (330, 0)));
}

TEST_F (WaveformFocus, AnInterruptedDragStillEndsItsGesture)
{
    const HostEar host (processor);

    const auto startDrag = [&]
    {
        press (attackStart);
        // A sideways step at the attack's start opens the gesture without changing a value,
        // because this point moves only the range. That is why the start values still hold at the
        // end.
        move ({ 5, 0 });
        ASSERT_EQ (host.open().size(), 6u);
    };

    startDrag();
    // A new press far from all points, without a release in between, has to close the gesture that
    // is open.
    press ({ 900, 20 });
    EXPECT_TRUE (host.open().empty());

    startDrag();
    waveform->setFocusMode (false);
    // The drag is over once focus mode is off, so this step must no longer reach the range.
    move ({ 0, -10 });
    letGo();
    EXPECT_TRUE (host.open().empty());

    waveform->setFocusMode (true);
    startDrag();
    processor.setWaveformComponent (nullptr);
    // The component goes away in mid-drag, and its gesture must not stay open at the host.
    waveform.reset();
    EXPECT_TRUE (host.open().empty());
    expectOnlyChanges ({});
}

TEST_F (WaveformFocus, PointsShowOnTheCornersAndOnlyInFocusMode)
{
    for (const auto point : { attackStart, attackMarker, holdEnd, releaseMiddle, releaseEnd })
        EXPECT_TRUE (showsPointAt (point)) << point.toString();

    set (ParamID::accent, 6.0f);
    // An accent of 6 dB lifts the attack's point by 6 * 5 = 30 rows.
    EXPECT_TRUE (showsPointAt (attackMarker.translated (0, -30)));

    waveform->setFocusMode (false);
    EXPECT_FALSE (showsPointAt (holdEnd));
    drag (*waveform, holdEnd, holdEnd.translated (40, 40));
    expectOnlyChanges ({});
}

TEST_F (WaveformFocus, AHeldPointIsLargerAndPulsesWhenLetGo)
{
    // Five rows above the centre lies outside a point at rest and inside one that is held or at
    // the height of its pulse.
    const auto rim = holdEnd.translated (0, -5);
    EXPECT_FALSE (showsPointAt (rim));

    press (holdEnd);
    EXPECT_TRUE (showsPointAt (rim));

    letGo();
    EXPECT_FALSE (showsPointAt (rim));

    // The pulse advances with the timer callback, so the point is still small right after the
    // release and has grown five ticks later.
    for (int tick = 0; tick < 5; ++tick)
        waveform->timerCallback();

    EXPECT_TRUE (showsPointAt (rim));
}

TEST (ControlPoints, ThePulseComesToAnEnd)
{
    ControlPoints points;
    ASSERT_TRUE (points.grab ({}).has_value());
    points.release();
    int frames = 0;

    // The bound of 1000 frames ends the loop even if the pulse never did, and the upper limit
    // below then fails.
    while (frames < 1000 && points.animate())
        ++frames;

    EXPECT_GT (frames, 30);
    EXPECT_LT (frames, 200);
}

TEST_F (WaveformFocus, WithoutATraceThePointsComeFromTheGivenParameters)
{
    processor.setWaveformComponent (nullptr);
    // A new display that has seen no audio, so it has no output to take a snapshot of and the
    // points can come only from the values passed in.
    waveform = std::make_shared<WaveformComponent> (processor);
    waveform->setSize (1000, 400);

    waveform->setControlPointsFromParameters (-10, -30, 10, 190, 100, 0);
    EXPECT_FALSE (log.contains ("Updated fader control points"));

    waveform->setFocusMode (true);
    waveform->setControlPointsFromParameters (-10, -30, 10, 190, 100, 0.5f);
    EXPECT_TRUE (log.contains ("Focus mode: Output buffer not ready for snapshot"));
    EXPECT_TRUE (log.contains ("Updated fader control points from parameters: threshold=-10, range=-30, attack=10"));

    // The threshold of -10 dB is row 50 and the closed level of -40 dB row 200. With a curve of
    // 0.5 the middle of the release still shows at row 125, halfway between them.
    for (const auto point : { Point (300, 50), Point (500, 50), Point (600, 125), Point (700, 200) })
        EXPECT_TRUE (showsPointAt (point)) << point.toString();
}

TEST_F (WaveformFocus, LogsTheValuesInForceAndAttacksFromTheMessageThread)
{
    EXPECT_TRUE (log.contains ("Focus mode: Output waveform snapshot saved"));
    EXPECT_TRUE (log.contains ("Using threshold: -20.0 dB"));
    EXPECT_TRUE (log.contains ("Using range: -40.0 dB"));

    const auto attackLine = "Focus mode: Attack triggered at index 24000 - page buffer initialized";
    set (ParamID::range, 0.0f);
    // As loud as the tone below but at 50 Hz, which must not count as an attack.
    show (tone (50.0, 0.9f, 9600));
    EXPECT_EQ (log.count (attackLine), 0);

    // Playing only runs the audio side, so the attack may be noticed there but not logged yet. The
    // line appears with the timer callback that follows.
    play (tone (5000.0, 0.9f, 9600));
    EXPECT_EQ (log.count (attackLine), 0);
    waveform->timerCallback();
    EXPECT_EQ (log.count (attackLine), 1);

    waveform->setFocusMode (false);
    show (tone (5000.0, 0.9f, 9600));
    EXPECT_EQ (log.count (attackLine), 1);
}

TEST_F (WaveformMouse, TheWheelWithCtrlStepsTheWindowWithinItsLimits)
{
    std::vector<int> windows;
    waveform->onTimeWindowChanged = [&] (int ms) { windows.push_back (ms); };

    // Neither a full turn without Ctrl nor a turn of 0.09 with it may change the window.
    turnWheel (1.0f, {});
    turnWheel (0.09f);

    for (int notch = 0; notch < 10; ++notch)
        turnWheel (-0.1f);

    // Ten notches from 500 ms in steps of 50 reach 100 after eight; the last two change nothing
    // and are not announced.
    EXPECT_THAT (windows, testing::ElementsAre (450, 400, 350, 300, 250, 200, 150, 100));
    EXPECT_EQ (read (Trace::input).size(), 24000u);
    // The history keeps its old length until this call; 100 ms at 48000 Hz are 4800 samples.
    waveform->refreshDisplaySize();
    EXPECT_EQ (read (Trace::input).size(), 4800u);

    for (int notch = 0; notch < 30; ++notch)
        turnWheel (1.0f);

    // From 100 to 1200 ms are 22 steps, though each turn is ten times as large as before: a turn
    // counts as one step whatever its size.
    EXPECT_EQ (windows.size(), 8u + 22u);
    EXPECT_EQ (windows.back(), 1200);

    // An exception from the callback must not leave the mouse handler. It is logged, and the
    // window has still moved on to 1150 ms.
    waveform->onTimeWindowChanged = [] (int) { throw std::runtime_error ("no"); };
    turnWheel (-1.0f);
    EXPECT_TRUE (log.contains ("onTimeWindowChanged callback failed"));
    EXPECT_EQ (waveform->clampDisplaySettings(), 1150);
}

TEST_F (WaveformMouse, ADoubleClickResetsTheProcessorsWindowAndTheDisplaysOwn)
{
    int announced = 0;
    waveform->onTimeWindowChanged = [&] (int ms) { announced = ms; };
    doubleClick (*waveform, { 50, 50 });

    EXPECT_EQ (announced, 1000);
    EXPECT_EQ (processor.waveformTimeWindow, 1000);
    EXPECT_EQ (waveform->clampDisplaySettings(), 1000);
    // 1000 ms would be 48000 samples, more than the history's limit.
    EXPECT_EQ (read (Trace::input).size(), 30000u) << "as much of 1000 ms as the display keeps";
}

TEST_F (WaveformMouse, ASidewaysDragAddsUpAndIsLoggedWhileStopped)
{
    press ({ 50, 50 });
    move ({ 30, 0 });
    waveform->setPlaying (false);
    // A purely vertical move adds nothing sideways and logs nothing.
    move ({ 0, 20 });
    EXPECT_EQ (log.count ("synced to"), 0);

    // The 30 columns dragged during playback still count although they were not logged: 30 - 5 =
    // 25.
    move ({ -5, 0 });
    EXPECT_EQ (log.count ("Normal mode: waveform and fader trace synced to 25"), 1);
}

} // namespace
} // namespace fendracor
