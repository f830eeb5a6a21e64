/*
 * Presses, drags and clicks in an open editor as a mouse would, then checks how many undo steps
 * came of it and what a preview shows. The history waits for changes to settle, so the tests pump
 * messages for longer than UndoHistory::debounceMs where a drag has to be complete before undo is
 * pressed. Undo is checked from two sides: the value goes back to where the gesture began, and
 * something set before the gesture is still there. The preset tree gives a preview on a single
 * click and loads on a double click.
 */
#include "Editor/PresetActions/PresetBarInTheEditor.h"
#include "Presets/Snapshots.h"

namespace fendracor
{
namespace
{

struct UndoAndPreviewByMouse : PresetBarInTheEditor
{
    UndoAndPreviewByMouse()
    {
        // Reversing, unlike Drum Gate, and with a threshold far from the default -12, so values
        // that leaked out of a preview would be seen.
        const auto reversing = captureSnapshot (processor.parameters)
                                   .setProperty (ParamID::reverse, true, nullptr)
                                   .setProperty (ParamID::threshold, -44, nullptr);
        // EXPECT, because an ASSERT returns from its function and cannot be used in a constructor.
        EXPECT_TRUE (library.savePresetToFile ("Backwards", reversing, {}));
    }

    void openTree()
    {
        // The same button opens and closes the tree, so it is pressed only while the tree is
        // hidden.
        if (! editor->presetBar.presetTree.isVisible())
            press (editor->presetBar.defaultPresetButton);

        ASSERT_TRUE (editor->presetBar.presetTree.isVisible());
    }

    void closeTree()
    {
        // Needs an open tree: pressed on a closed one, the button would open it and the check
        // below would fail.
        press (editor->presetBar.defaultPresetButton);
        ASSERT_FALSE (editor->presetBar.presetTree.isVisible());
    }

    void undo() { press (editor->presetBar.undoButton); }

    juce::String menuText() const { return editor->presetBar.presetComboBox.getText(); }
};

TEST_F (UndoAndPreviewByMouse, ADragIsOneUndoStepHoweverLongItPauses)
{
    press (editor->modeButtons.basicButton); // The knobs come alive
    auto& knobs = editor->knobRow;

    // Each drag moves its value on both sides of the pause.
    const struct
    {
        juce::Slider& control;
        const char* parameter;
        int pixelsUp;
    } drags[] { { knobs.getKnob (KnobRow::threshold), ParamID::threshold, 40 },
                { knobs.detectionSwitch, ParamID::detect, 120 } };

    for (const auto& [control, parameter, pixelsUp] : drags)
    {
        SCOPED_TRACE (parameter);
        const auto before = getParameterValue (processor.parameters, parameter);

        // Longer than the history waits for a change to settle, with the button held.
        press (control, { 0, -pixelsUp }, 3 * UndoHistory::debounceMs / 2);
        // The value must have moved, yet not reached the maximum: at the end of its range the
        // control could not move any further after the pause.
        ASSERT_GT (getParameterValue (processor.parameters, parameter), before + 1.0f);
        ASSERT_LT (getParameterValue (processor.parameters, parameter), (float) control.getMaximum());
        pumpMessages (UndoHistory::debounceMs + 200);

        undo();
        // One press has to return to the value before the drag. Had the pause made a step of its
        // own, undo would stop at the value held during it.
        expectInForce ({ { parameter, before } });
        EXPECT_DOUBLE_EQ (control.getValue(), before);
        // The flag dates from before the drags, so it would change if undo had taken back the mode
        // press as well.
        EXPECT_TRUE (processor.faderIsAdvanced) << "went back past the drag";
    }
}

/** The centres of the control points that focus mode draws, from left to right, as the eye finds them. */
std::vector<juce::Point<int>> controlPointsShownIn (juce::Component& waveform)
{
    const auto picture = pictureOf (waveform);
    std::vector<juce::Rectangle<int>> discs;

    // Gathers the pixels of exactly the points' colour into one rectangle per disc; blended pixels
    // at the edges do not count.
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt (x, y).getARGB() == 0xfffff8e1)
            {
                const juce::Rectangle<int> pixel (x, y, 1, 1);
                // A pixel joins a disc that it lies within two pixels of: one that spans x 10 to
                // 14 takes in a pixel at 16 but not at 17. Discs closer together than that would
                // merge.
                const auto near =
                    std::ranges::find_if (discs, [&] (auto& disc) { return disc.expanded (2).intersects (pixel); });

                if (near == discs.end())
                    discs.push_back (pixel);
                else
                    *near = near->getUnion (pixel);
            }

    std::vector<juce::Point<int>> centres;
    std::ranges::transform (discs, std::back_inserter (centres), [] (auto& disc) { return disc.getCentre(); });
    // The scan goes row by row and so finds the highest disc first; callers pick a point by its
    // place from the left.
    std::ranges::sort (centres, [] (auto a, auto b) { return a.x < b.x; });
    return centres;
}

TEST_F (UndoAndPreviewByMouse, ADragOfAControlPointIsOneUndoStep)
{
    auto& waveform = *editor->waveform;
    setParameterIfChanged (processor.parameters, ParamID::range, -40.0f); // The points lie apart
    press (editor->modeButtons.focusButton);
    ASSERT_TRUE (waveform.focusMode);

    // Two drags, down and up, as a mouse reports them: a move for every pixel, more than the history holds.
    const float before = threshold();
    std::vector<float> afterEachDrag;

    for (const auto pixelsDown : { 16, -8 })
    {
        pumpMessages (100);
        // Looked up again for each drag, because the first one has moved the points.
        const auto points = controlPointsShownIn (waveform);
        // With a disc missing or two merged, index 2 below would be another point.
        ASSERT_EQ (points.size(), 5u);
        const auto at = points[2]; // The end of the hold: up and down, it moves the threshold alone.
        const auto step = pixelsDown > 0 ? 1 : -1;

        pointerAt (waveform, at, {});
        pointerAt (waveform, at, juce::ModifierKeys::leftButtonModifier);

        // Runs from one step up to and including pixelsDown: 1 to 16, then -1 to -8.
        for (int moved = step; moved != pixelsDown + step; moved += step)
            pointerAt (waveform, at + juce::Point (0, moved), juce::ModifierKeys::leftButtonModifier);

        pointerAt (waveform, at + juce::Point (0, pixelsDown), {});
        afterEachDrag.push_back (threshold());
    }

    // Makes sure that the three thresholds lie well apart: the undo checks could not tell the
    // steps from each other otherwise.
    ASSERT_LT (afterEachDrag[0], before - 15.0f);
    ASSERT_GT (afterEachDrag[1], afterEachDrag[0] + 5.0f);
    ASSERT_LT (afterEachDrag[1], before - 5.0f);
    pumpMessages (UndoHistory::debounceMs + 200);

    undo();
    expectInForce ({ { ParamID::threshold, afterEachDrag[0] } });
    undo();
    expectInForce ({ { ParamID::threshold, before } });
    EXPECT_DOUBLE_EQ (thresholdKnob(), before);
    EXPECT_TRUE (waveform.focusMode) << "went back past the drags";
}

TEST_F (UndoAndPreviewByMouse, APreviewLeavesNoUndoStep)
{
    // The previewed REVERSE differs from the one in force: the preset reverses, or REVERSE is on and it does not.
    const struct
    {
        juce::Button& step;
        const char* parameter;
        const char* preset;
    } cases[] { { editor->modeButtons.bypassButton, ParamID::bypass, "Backwards" },
                { editor->modeButtons.reverseButton, ParamID::reverse, "Drum Gate" } };

    for (const auto& [step, parameter, preset] : cases)
    {
        SCOPED_TRACE (preset);
        press (step);
        expectInForce ({ { parameter, 1 } });

        openTree();
        clickRow (preset);
        ASSERT_TRUE (editor->presetActions->preview.isPreviewMode());
        // The button shows the previewed state while the parameter keeps its own: for Backwards
        // the button is on and the parameter off, for Drum Gate the reverse.
        ASSERT_NE (editor->modeButtons.reverseButton.getToggleState(),
                   isParameterOn (processor.parameters, ParamID::reverse));
        pumpMessages (100);
        closeTree();
        ASSERT_FALSE (editor->presetActions->preview.isPreviewMode());

        // Must take back the button press made before the preview. If the preview had been
        // recorded, this press would be spent on it and the parameter would stay at 1.
        undo();
        expectInForce ({ { parameter, 0 }, { ParamID::threshold, -12 } });
        EXPECT_FALSE (step.getToggleState());
    }
}

TEST_F (UndoAndPreviewByMouse, UndoingTheFirstLoadNamesThePresetInForceBeforeIt)
{
    EXPECT_EQ (menuText(), "Current: Default");
    openTree();
    clickRow ("Drum Gate", 2);
    ASSERT_FALSE (editor->presetBar.presetTree.isVisible()) << "the double click loads and closes the tree";
    expectInForce ({ { ParamID::threshold, -15 } });
    EXPECT_EQ (menuText(), "Current: Drum Gate");

    // Nothing had been loaded before, so the state kept from before the load has to carry the
    // default's name along with its values.
    undo();
    expectInForce ({ { ParamID::threshold, -12 } });
    EXPECT_EQ (menuText(), "Current: Default");
    EXPECT_EQ (editor->presetActions->inForce.getShownName(), "Default");
}

TEST_F (UndoAndPreviewByMouse, DuringAPreviewReverseIsGreyWithWhiteTextAndBlinksOrange)
{
    auto& reverse = editor->modeButtons.reverseButton;
    // Checks the colours for both toggle states, since the button's state follows the previewed
    // preset and either pair may be the one drawn.
    const auto expectLook = [&] (juce::uint32 button, const char* when)
    {
        SCOPED_TRACE (when);
        EXPECT_EQ (reverse.findColour (juce::TextButton::buttonColourId), juce::Colour (button));
        EXPECT_EQ (reverse.findColour (juce::TextButton::buttonOnColourId), juce::Colour (button));
        EXPECT_EQ (reverse.findColour (juce::TextButton::textColourOffId), juce::Colours::white);
        EXPECT_EQ (reverse.findColour (juce::TextButton::textColourOnId), juce::Colours::white);
    };

    openTree();
    clickRow ("Backwards");
    ASSERT_TRUE (editor->presetActions->preview.isPreviewMode());
    EXPECT_TRUE (reverse.getToggleState());
    expectLook (0xff555555, "at the start");

    // Fifteen ticks make one step of the blink, whatever the timer has counted already.
    const auto now = juce::Time::currentTimeMillis();

    for (int tick = 0; tick < 15; ++tick)
        editor->presetActions->preview.tick (now);

    // No messages are pumped between the ticks and this check, so the preview's own timer cannot
    // add a tick in between.
    expectLook (0xffffa500, "in the blink's orange phase");

    closeTree();
    EXPECT_FALSE (reverse.getToggleState());
    // Closed during the orange phase, the preview must still leave the button grey.
    EXPECT_EQ (reverse.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff555555));
}

} // namespace
} // namespace fendracor
