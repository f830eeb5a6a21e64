/*
 * Works the editor's window with presses, drags and wheel turns, then checks the parameters, the
 * processor's fields and what the components show. A shared fixture owns a preset library, a
 * processor and an open editor; a typical test sends an event to a control and follows it to the
 * parameter and back to the control's display. Tests that turn knobs first press BASIC to enable
 * them, and those about separate windows first switch to the mini layout. Where a change reaches
 * its target only through the message loop, messages are pumped before the check.
 */
#include "Editor/OpenEditor.h"
#include "Editor/PresetActions/ParametersInForce.h"
#include "Harness/Gestures.h"
#include "Harness/PresetHome.h"
#include "Presets/Snapshots.h"

// The window as a user works it: every event comes through the window's peer, as the system delivers it.

namespace fendracor
{
namespace
{

struct EditorMouse : testing::Test, PresetHome
{
    EditorMouse()
    {
        // The preset actions may appear some time after the editor opens, and preview()
        // dereferences them without a null check, so the wait belongs here, before a test body
        // runs. It is an EXPECT because a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE (pumpUntil ([&] { return editor->presetActions != nullptr; }));
    }

    /** The knobs are greyed out until BASIC is switched to ADVANCED. */
    void bringKnobsToLife() { press (editor->modeButtons.basicButton); }

    void press (juce::Component& component, juce::ModifierKeys keys = {})
    {
        // The point is in the component's own coordinates, so the press lands in its middle
        // wherever the layout has put it.
        pressOnScreen (component, component.getLocalBounds().getCentre().toFloat(), keys);
    }

    // Goes through the parameters rather than the controls, so a test can set its starting values
    // without relying on the mouse handling it is about to check.
    void setInForce (const Values& values)
    {
        for (const auto& [id, value] : values)
            setParameterValueWithGesture (processor.parameters, id, value);

        pumpMessages (120); // A refresh tick or two, so that the controls show it
    }

    // The button toggles the layout, so this must be called from the full one: a second call in a
    // row would switch back and fail the height check. A failed ASSERT leaves this helper only,
    // and the calling test goes on.
    void switchToMini()
    {
        press (editor->presetBar.miniButton);
        ASSERT_EQ (editor->getHeight(), 180);
    }

    PresetPreview& preview() const { return editor->presetActions->preview; }
    juce::TreeView& tree() const { return editor->presetBar.presetTree; }

    // The order of these three matters. The processor is built from the library and the editor
    // from the processor, and they are destroyed in reverse, so the editor goes while both of the
    // others still exist.
    PresetManager library { folders };
    PluginProcessor processor { library };
    OpenEditor editor { processor };
};

// While a preset is previewed, the control shows the preset's value and not the one in force. A
// wheel turn has to end the preview and step from the value in force; stepping from the shown one
// would make the sound jump.
TEST_F (EditorMouse, AWheelTurnDuringAPreviewStepsFromTheValueInForce)
{
    // Both previewed values differ from those the cases put in force: -44 against -24 for the
    // threshold, 5 against 3 for the detection. The result of one notch therefore tells which of
    // the two it started from.
    const auto previewed = captureSnapshot (processor.parameters)
                               .setProperty (ParamID::threshold, -44, nullptr)
                               .setProperty (ParamID::detect, 5, nullptr);
    ASSERT_TRUE (library.savePresetToFile ("Low Door", previewed, {}));
    bringKnobsToLife();

    struct Case
    {
        const char* control;
        juce::Slider& slider;
        const char* parameter;
        float inForce, wheel, low, high; ///< The value that one notch gives lies within low..high
    };

    // From -24, a notch up must end between -23.9 and -18, which a small step from -44 would miss.
    // From 3, a notch down must give exactly 2, where a step from the previewed 5 would give 4.
    const std::vector<Case> cases {
        { "THRESH", editor->knobRow.getKnob (KnobRow::threshold), ParamID::threshold, -24, 0.125f, -23.9f, -18 },
        { "DETECT", editor->knobRow.detectionSwitch, ParamID::detect, 3, -0.125f, 2, 2 },
    };

    for (const auto& [control, slider, parameter, inForce, wheel, low, high] : cases)
    {
        SCOPED_TRACE (control);
        setInForce ({ { parameter, inForce } });
        press (editor->presetBar.defaultPresetButton);
        ASSERT_TRUE (editor->presetActions->getTree()->isShowing());
        ASSERT_TRUE (preview().enterPreviewMode ("Low Door"));
        // Without a visible difference between the preview and the value in force, the rest of the
        // round would prove nothing.
        ASSERT_NE (slider.getValue(), inForce) << "the preview shows its own value";

        turnWheelOnScreen (slider, slider.getLocalBounds().getCentre().toFloat(), wheel);

        EXPECT_FALSE (preview().isPreviewMode());
        const auto heard = getParameterValue (processor.parameters, parameter);
        EXPECT_GE (heard, low);
        EXPECT_LE (heard, high);
        // The control has to have left the preview's value as well, so it is compared with the
        // parameter and not with the range again.
        EXPECT_DOUBLE_EQ (slider.getValue(), heard);
        press (editor->presetBar.defaultPresetButton); // Closes the tree
    }
}

TEST_F (EditorMouse, AltClickSetsAControlToItsResetValue)
{
    bringKnobsToLife();
    // Each value lies away from its reset value: 4 against 1, -33 against -12 and 210 against 50.
    // An Alt-click that did nothing would therefore be noticed.
    setInForce ({ { ParamID::detect, 4 }, { ParamID::threshold, -33 }, { ParamID::hold, 210 } });

    struct Case
    {
        juce::Slider& control;
        const char* parameter;
        float reset;
    };

    for (const auto& [control, parameter, reset] :
         { Case { editor->knobRow.detectionSwitch, ParamID::detect, 1 },
           Case { editor->knobRow.getKnob (KnobRow::threshold), ParamID::threshold, -12 },
           Case { editor->knobRow.getKnob (KnobRow::hold), ParamID::hold, 50 } })
    {
        // A control that already showed its reset value would not tell the parameter.
        ASSERT_TRUE (pumpUntil ([&] { return ! juce::exactlyEqual (control.getValue(), (double) reset); }))
            << parameter;
        press (control, juce::ModifierKeys::altModifier);
        EXPECT_FLOAT_EQ (getParameterValue (processor.parameters, parameter), reset) << parameter;
        EXPECT_DOUBLE_EQ (control.getValue(), reset) << parameter;
    }

    // The detection mode in force is a field of its own beside the parameter, so it is checked
    // separately. The first case reset the parameter to 1.
    EXPECT_EQ (processor.currentDetectionMode.load(), 1);
}

TEST_F (EditorMouse, EveryRowOfThePresetTreeCanBeReachedInBothLayouts)
{
    // The only user preset is the last row.
    ASSERT_TRUE (library.savePresetToFile ("Low Door", captureSnapshot (processor.parameters), {}));

    // The full layout comes first because the fixture opens in it, and the switch to mini is made
    // once, in the second round.
    for (const auto mini : { false, true })
    {
        SCOPED_TRACE (mini ? "mini" : "full");

        if (mini)
            switchToMini();

        press (editor->presetBar.defaultPresetButton);
        ASSERT_TRUE (tree().isShowing());
        EXPECT_TRUE (editor->getLocalBounds().contains (tree().getBounds())) << tree().getBounds().toString();

        // Far more notches than a short list needs, so that the tree stands at its lower end
        // whatever the height of the layout. Turns past the end do no harm to the check.
        for (int notch = 0; notch < 100; ++notch)
            turnWheelOnScreen (tree(), tree().getLocalBounds().getCentre().toFloat(), -0.25f);

        // Goes down through the last child at each level until an item has none. That item is the
        // bottom row, provided that the groups on the way are open.
        auto* last = tree().getRootItem();

        while (last->getNumSubItems() > 0)
            last = last->getSubItem (last->getNumSubItems() - 1);

        // With true, the position is relative to the tree's visible area and not to its scrolled
        // content, so it can be compared with the tree's local bounds and used as the place of the
        // press.
        const auto row = last->getItemPosition (true);
        EXPECT_TRUE (tree().getLocalBounds().contains (row)) << row.toString();
        // A row inside the tree could still lie outside the window if the tree were taller than
        // the editor, so the same rectangle is checked in the editor's coordinates too.
        EXPECT_TRUE (editor->getLocalBounds().contains (editor->getLocalArea (&tree(), row))) << row.toString();

        pressOnScreen (tree(), row.getCentre().toFloat());
        EXPECT_TRUE (preview().isPreviewMode());
        EXPECT_EQ (preview().getPreviewPresetName(), "Low Door");

        press (editor->presetBar.defaultPresetButton); // Closes the tree
        EXPECT_FALSE (tree().isShowing());
    }
}

TEST_F (EditorMouse, AWindowClosedByItsOwnButtonTurnsItsSectionButtonOff)
{
    switchToMini();
    auto& buttons = editor->modeButtons;

    for (const auto& [button, section] : { std::pair { &buttons.analyzerButton, SidePanelComponent::analyserSection },
                                           std::pair { &buttons.sidechainButton, SidePanelComponent::sidechainSection },
                                           std::pair { &buttons.utilityButton, SidePanelComponent::utilitySection } })
    {
        SCOPED_TRACE (button->getButtonText());
        press (*button);
        // The pointer is used again after the window has been closed and reopened. The test thus
        // relies on closing to hide the window and not to delete it.
        auto* window = editor->sidePanelWindows.getWindow (section);
        ASSERT_NE (window, nullptr);
        ASSERT_TRUE (window->isVisible());
        ASSERT_TRUE (button->getToggleState());

        // The button's text is not ASCII, so its bytes have to be read as UTF-8 for the name to
        // match.
        press (buttonNamed (*window, juce::String::fromUTF8 ("\xc3\x97")));
        EXPECT_FALSE (window->isVisible());
        EXPECT_FALSE (button->getToggleState());

        // A section button left on by mistake would need two presses to bring the window back. One
        // press must be enough.
        press (*button);
        EXPECT_TRUE (window->isVisible());
        EXPECT_TRUE (button->getToggleState());
    }
}

TEST_F (EditorMouse, ADoubleClickGivesTheWholeWaveformASecond)
{
    // At a rate low enough for the display to keep all of its longest window.
    constexpr double rate = 24000.0;
    processor.prepareToPlay (rate, 512);
    auto& waveform = *editor->waveform;
    const auto centre = waveform.getLocalBounds().getCentre().toFloat();
    // The length in seconds of what the input trace holds. At 24000 samples a second, 2400 samples
    // are 0.1 s.
    const auto window = [&] { return (double) waveform.getHistory().sizeOf (Trace::input) / rate; };

    const auto turnWithCtrl = [&] (float deltaY)
    {
        // The modifier is set globally for the turn and put back afterwards, so that the
        // double-click further down is made without Ctrl.
        const auto keysBefore = std::exchange (juce::ModifierKeys::currentModifiers, juce::ModifierKeys::ctrlModifier);
        turnWheelOnScreen (waveform, centre, deltaY);
        juce::ModifierKeys::currentModifiers = keysBefore;
        pumpMessages (100); // The processor passes the new window on to the display
    };

    // A notch takes off 50 ms, so eight of them bring the initial 500 ms down to 100 ms.
    for (int notch = 0; notch < 8; ++notch)
        turnWithCtrl (-0.125f);

    ASSERT_EQ (processor.waveformTimeWindow, 100);
    ASSERT_NEAR (window(), 0.1, 0.001) << "the traces span the wheel's window";

    for (int press = 0; press < 2; ++press)
    {
        // A press with the left button, then an event without buttons as its release. Two such
        // pairs at one point, with no pumping between them, count as a double-click.
        pointerEvent (waveform, centre, juce::ModifierKeys::leftButtonModifier);
        pointerEvent (waveform, centre);
    }

    pumpMessages (100);
    EXPECT_EQ (processor.waveformTimeWindow, 1000) << "the fader trace's time axis";
    EXPECT_EQ (getParameterValue (processor.parameters, ParamID::timeWindow), 1000.0f);
    EXPECT_NEAR (window(), 1.0, 0.001) << "the traces";

    // The wheel must go on from the second that the double-click set: 1000 + 50 = 1050 ms. A step
    // from a remembered 100 ms would give 150.
    turnWithCtrl (0.125f);
    EXPECT_EQ (processor.waveformTimeWindow, 1050) << "the next step of the wheel";
    EXPECT_NEAR (window(), 1.05, 0.001);
}

TEST_F (EditorMouse, TheHandShowsOnlyOverThePaintedMakersName)
{
    // The name's place is known once the window has been painted.
    const juce::Point<float> outside (-20.0f, -20.0f);
    // Starts with the pointer outside the window, so that no earlier position decides the first
    // cursor.
    pointerEvent (*editor, outside);
    pictureOf (*editor);
    ASSERT_FALSE (editor->logoHotSpot.isEmpty());
    const auto name = editor->logoHotSpot.getCentre();
    const juce::Point<float> background (5.0f, 478.0f);
    // At both points the editor itself is hit and not a child, so the cursor shown is the one the
    // editor chooses.
    ASSERT_EQ (editor->getComponentAt (background), editor.get());
    ASSERT_EQ (editor->getComponentAt (name), editor.get());

    // Into the name from the background and out again, then into the window straight onto the name.

    for (const auto& [to, hand] : { std::pair { background, false },
                                    { name, true },
                                    { background, false },
                                    { outside, false },
                                    { name, true },
                                    { background, false } })
    {
        pointerEvent (*editor, to);
        EXPECT_EQ (shownCursor() == juce::MouseCursor::PointingHandCursor, hand) << to.toString();
    }
}

/** A point of the window where a press lands on the component or on one of its children, searched on a grid. */
std::optional<juce::Point<int>> grabbablePointOf (juce::Component& window, juce::Component& component)
{
    // The part of the component that lies inside the window, in the window's coordinates. If
    // nothing of it is inside, the area is empty, the loops do not run and the result is empty.
    const auto area =
        window.getLocalBounds().getIntersection (window.getLocalArea (&component, component.getLocalBounds()));

    // The grid starts 2 pixels in and moves by 4, from the top row down. A place narrower than
    // that may be missed, and a point covered by another component does not count.
    for (int y = area.getY() + 2; y < area.getBottom(); y += 4)
        for (int x = area.getX() + 2; x < area.getRight(); x += 4)
            if (auto* hit = window.getComponentAt (x, y); hit == &component || component.isParentOf (hit))
                return juce::Point { x, y };

    return {};
}

TEST_F (EditorMouse, ADraggedSidePanelStaysWithinReach)
{
    press (editor->modeButtons.analyzerButton);
    auto& panel = editor->sidePanel;
    ASSERT_TRUE (panel.isShowing());
    const auto home = panel.getBounds();

    for (const auto& [towards, by] : { std::pair { "past the bottom right", juce::Point { 3000, 3000 } },
                                       { "past the top left", juce::Point { -3000, -3000 } },
                                       { "past the top right", juce::Point { 3000, -3000 } },
                                       { "past the bottom left", juce::Point { -3000, 3000 } } })
    {
        SCOPED_TRACE (towards);
        // Looked up afresh in each round, since the drag needs a point where the panel itself
        // takes the press.
        const auto from = grabbablePointOf (*editor, panel);
        ASSERT_TRUE (from.has_value());
        dragOnWindow (*editor, *from, *from + by);

        const auto inside = editor->getLocalBounds().getIntersection (panel.getBounds());
        EXPECT_GE (inside.getWidth(), 40) << panel.getBounds().toString();
        EXPECT_GE (inside.getHeight(), 40) << panel.getBounds().toString();
        EXPECT_TRUE (isDisplayed (panel));

        // What is left inside can be taken and brought back.
        const auto grip = grabbablePointOf (*editor, panel);
        ASSERT_TRUE (grip.has_value()) << "nothing of the panel can be taken";
        // The distance still to go is home minus the present position. A panel at (700, 400) with
        // its home at (500, 100) is dragged by (-200, -300). The check after it makes sure that
        // the next round starts from home.
        dragOnWindow (*editor, *grip, *grip + home.getPosition() - panel.getPosition());
        EXPECT_EQ (panel.getBounds(), home);
    }
}

TEST_F (EditorMouse, TheGateGraphIsDraggedOnlyAboutTheWaveform)
{
    press (editor->modeButtons.focusButton);
    auto& graph = *editor->gateGraph;
    ASSERT_TRUE (graph.isShowing());
    const auto waveform = editor->waveform->getBounds();

    for (const auto& [towards, by] : { std::pair { "over the preset bar", juce::Point { 0, -1000 } },
                                       { "over the knob row", juce::Point { 0, 1000 } },
                                       { "past the left edge", juce::Point { -2000, 0 } },
                                       { "past the right edge", juce::Point { 2000, 0 } } })
    {
        SCOPED_TRACE (towards);
        const auto centre = graph.getBounds().getCentre();
        // The graph is not taken back between rounds. Each drag starts where the last one ended,
        // and the order up, down, left, right leaves it room to move every time.
        dragOnWindow (*editor, centre, centre + by);
        EXPECT_TRUE (waveform.contains (graph.getBounds())) << graph.getBounds().toString();
        // A graph that could not be dragged at all would pass the check of its bounds, so it must
        // also have moved.
        EXPECT_NE (graph.getBounds().getCentre(), centre) << "it moved";
    }
}

TEST_F (EditorMouse, TheAGainModeButtonStaysInFrontOfItsKnob)
{
    bringKnobsToLife();
    auto& button = editor->knobRow.aGainMode.aGainModeButton;
    auto& buttons = editor->modeButtons;
    int mode = processor.saturationMode;

    // Its top left corner lies on the knob: a press there is the button's, whatever was opened before.
    for (auto* section :
         { &buttons.analyzerButton, &buttons.sidechainButton, &buttons.utilityButton, &buttons.utilityButton })
    {
        SCOPED_TRACE (section->getButtonText());
        press (*section);
        ASSERT_TRUE (editor->knobRow.getKnob (KnobRow::aGain).getBounds().contains (button.getPosition()));
        EXPECT_EQ (editor->getComponentAt (button.getPosition()), &button);

        // Half a pixel in from the corner, where the button overlaps the knob. A press that
        // reached the knob instead would leave the mode as it was.
        pressOnScreen (button, { 0.5f, 0.5f });
        // The modes go round through 0, 1 and 2, so a press at 2 gives 0. The new mode is the
        // starting point for the next round.
        EXPECT_EQ (processor.saturationMode, (mode + 1) % 3);
        mode = processor.saturationMode;
    }
}

TEST_F (EditorMouse, TheMiniAnalyzerWindowShowsTheWaveformsTimeWindow)
{
    // Gives null unless exactly one window panel exists, so a leftover second window would fail
    // the test rather than be picked by chance.
    const auto windowAnalyser = [this]
    {
        const auto panels = editor->sidePanelWindows.getWindowPanels();
        return panels.size() == 1 ? panels.front()->getAnalyser() : nullptr;
    };
    // The caller has to set the Ctrl modifier before this and clear it after, or the later presses
    // would carry it too.
    const auto ctrlWheel = [this] (float notch)
    { turnWheelOnScreen (*editor->waveform, editor->waveform->getLocalBounds().getCentre().toFloat(), notch); };

    // 500 ms at first; two notches towards the shorter give 400.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::ctrlModifier;
    ctrlWheel (-0.125f);
    ctrlWheel (-0.125f);
    juce::ModifierKeys::currentModifiers = {};
    ASSERT_EQ (processor.waveformTimeWindow, 400);
    EXPECT_EQ (editor->sidePanel.getAnalyser()->getTimeWindow(), 400);

    switchToMini();
    press (editor->modeButtons.analyzerButton);
    ASSERT_NE (windowAnalyser(), nullptr);
    EXPECT_EQ (windowAnalyser()->getTimeWindow(), 400);

    // Shown again after the waveform's window has changed in the full layout.
    press (editor->modeButtons.analyzerButton);
    // Back to the full layout, where the waveform's window moves from 400 to 450 ms while the
    // analyzer's own window is closed. On being shown again it must take up the new value and not
    // keep 400.
    press (editor->presetBar.miniButton);
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::ctrlModifier;
    ctrlWheel (0.125f);
    juce::ModifierKeys::currentModifiers = {};
    ASSERT_EQ (processor.waveformTimeWindow, 450);
    switchToMini();
    press (editor->modeButtons.analyzerButton);
    EXPECT_EQ (windowAnalyser()->getTimeWindow(), 450);
}

} // namespace
} // namespace fendracor
