/*
 * Drives the shared hint system as a pointer would and checks which bubbles then hang below a
 * small plug-in editor. A fixture builds the window, registers hints for its knob and button and
 * switches hints on; its helpers then hand enter and exit events straight to the hint system,
 * while one test sends them through the native window instead. Results are read back by searching
 * the component tree for bubbles. The hint system and the global settings are shared between
 * tests, so a test that sets a callback or the mode puts it back before it ends.
 */
#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Settings/GlobalSettings.h"
#include "Settings/HintSystem.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/** A processor that does nothing, since a bubble looks only for the editor. */
struct SilentProcessor final : juce::AudioProcessor
{
    const juce::String getName() const override { return {}; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

/** An editor with a knob inside a panel, and a button. */
struct Window
{
    struct Editor : juce::AudioProcessorEditor
    {
        explicit Editor (juce::AudioProcessor& owner) : AudioProcessorEditor (owner) {}
    };

    // Nests the text in the knob, the knob in the panel and the panel in the editor. Bounds are
    // relative to the parent, so in the editor the knob starts at 120, 230: the panel's 100, 200
    // plus its own 20, 30.
    Window()
    {
        editor.setSize (1000, 600);
        editor.setVisible (true);
        place (panel, editor, { 100, 200, 400, 300 });
        place (*knob, panel, { 20, 30, 60, 60 });
        place (knobText, *knob, { 0, 40, 60, 20 });
        place (button, editor, { 900, 300, 50, 20 });
    }

    static void place (juce::Component& child, juce::Component& parent, juce::Rectangle<int> bounds)
    {
        parent.addAndMakeVisible (child);
        child.setBounds (bounds);
    }

    // Declared before the editor, which is constructed from it and refers to it, so that it is
    // also destroyed after the editor.
    SilentProcessor processor;
    Editor editor { processor };
    juce::Component panel, knobText, button { "BasicButton" };
    // Optional, so that a test can destroy the knob alone or build another in the same storage.
    std::optional<juce::Component> knob { std::in_place, "Knob" };
};

struct Hints : testing::Test
{
    Hints()
    {
        hints.addHint (&*window->knob, "Knob hint");
        hints.addHint (&window->button, "Button hint");
        hints.setEnabled (true);
    }

    void enter (juce::Component& control) { hints.mouseEnter (mouseEventAt (control, {}, {})); }
    void leave (juce::Component& control) { hints.mouseExit (mouseEventAt (control, {}, {})); }

    auto bubbles() const { return descendantsOf<CustomTooltipComponent> (window->editor); }

    // Lists the text of each bubble found below the editor. Matching against one element therefore
    // also proves that no second bubble is left over.
    std::vector<juce::String> shown() const
    {
        std::vector<juce::String> texts;

        for (const auto* bubble : bubbles())
            texts.push_back (bubble->text);

        return texts;
    }

    LogCapture log;
    HintSystem& hints = HintSystem::getInstance();
    // Optional, so that a test can close the window before JUCE is shut down and open a new one
    // later.
    std::optional<Window> window { std::in_place };
};

TEST_F (Hints, ABubbleFollowsThePointerFromControlToControl)
{
    enter (*window->knob);
    ASSERT_THAT (shown(), ElementsAre ("Knob hint"));
    EXPECT_TRUE (isDisplayed (*bubbles()[0]));
    // The knob's right edge is at 180, and a gap of 8 gives x = 188. Its middle is at y = 260, and
    // half of the bubble's height of 80 above that gives 220.
    EXPECT_EQ (bubbles()[0]->getPosition().toString(), "188, 220");

    // Entering the same control again must not build the bubble anew, so the log still holds one
    // line for it.
    enter (*window->knob);
    EXPECT_EQ (log.count ("HintSystem::showTooltip - Component: Knob, Language: 0, Text length: 9, First 100 chars: "
                          "Knob hint"),
               1);

    enter (window->button);
    // The exit from the old control arrives after the entry into the new one, and must not take
    // the new bubble away.
    leave (*window->knob);
    EXPECT_THAT (shown(), ElementsAre ("Button hint"));

    leave (window->button);
    // The text inside the knob has no hint of its own and does not borrow its parent's.
    enter (window->knobText);
    EXPECT_THAT (shown(), IsEmpty());
}

TEST_F (Hints, TheWindowsOwnPointerEventsReachTheHintSystem)
{
    auto& editor = window->editor;
    // Puts the editor on the desktop, which gives it the peer that the events below go through.
    editor.addToDesktop (0);

    const auto moveTo = [&] (juce::Point<float> position)
    {
        editor.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, {}, 0.0f, 0.0f,
                                            juce::Time::currentTimeMillis());
    };

    moveTo ({ 130, 240 });
    EXPECT_THAT (shown(), ElementsAre ("Knob hint"));

    // The knob's text covers y from 270 to 290 in the editor, so this point is still inside the
    // knob but hits its child.
    moveTo ({ 130, 280 });
    EXPECT_THAT (shown(), IsEmpty()) << "over the knob's child";
}

TEST_F (Hints, ABubbleLeavesThePointerToTheControlUnderIt)
{
    // With the button filling the editor, the bubble must lie over it. The hit test at the
    // bubble's centre still has to find the button, or the bubble would itself pull the pointer
    // off the control.
    window->button.setBounds (window->editor.getLocalBounds());
    enter (window->button);

    ASSERT_THAT (shown(), ElementsAre ("Button hint"));
    EXPECT_EQ (window->editor.getComponentAt (bubbles()[0]->getBounds().getCentre()), &window->button);
}

TEST_F (Hints, SwitchingThemOffRemovesTheBubbleAndShowsNoOther)
{
    std::vector<bool> reported;
    hints.onEnabledChanged = [&] (bool on) { reported.push_back (on); };
    enter (*window->knob);

    // Hints are on already, so this call reports nothing; the one entry in the list comes from
    // switching them off.
    hints.setEnabled (true);
    hints.setEnabled (false);
    EXPECT_THAT (shown(), IsEmpty());

    enter (window->button);
    EXPECT_THAT (shown(), IsEmpty());
    EXPECT_THAT (reported, ElementsAre (false));
    // The callback refers to a local vector, so it has to be cleared before that vector goes out
    // of scope.
    hints.onEnabledChanged = nullptr;
}

TEST_F (Hints, AHintCanBeReplacedAndRemoved)
{
    hints.addHint (&window->button, "Second hint");
    enter (window->button);
    // Removing the hint of another control, and the null calls after it, leave the visible bubble
    // alone.
    hints.removeHint (&*window->knob);
    hints.addHint (nullptr, "Nothing");
    hints.removeHint (nullptr);
    hints.showTooltip (nullptr);
    EXPECT_THAT (shown(), ElementsAre ("Second hint"));

    hints.removeHint (&window->button);
    EXPECT_THAT (shown(), IsEmpty());

    enter (window->button);
    EXPECT_THAT (shown(), IsEmpty());
}

TEST_F (Hints, InAdvancedModeOnlyBasicControlsSayThatTheyAreHidden)
{
    GlobalSettings::getInstance().setAdvancedOnly (true);

    // The notice takes the place of the button's own hint, while the knob keeps its hint in the
    // same mode.
    enter (window->button);
    EXPECT_THAT (shown(), ElementsAre ("Basic features are hidden in Advanced mode. Switch to Basic mode to access "
                                       "these features."));
    enter (*window->knob);
    EXPECT_THAT (shown(), ElementsAre ("Knob hint"));

    GlobalSettings::getInstance().setAdvancedOnly (false);
}

TEST_F (Hints, AControlOutsideAnEditorGetsNoBubble)
{
    enter (window->button);
    // Cuts the knob off from the editor while the button's bubble is up. Entering the knob must
    // clear that bubble without adding one to the detached panel.
    window->editor.removeChildComponent (&window->panel);

    enter (*window->knob);

    EXPECT_THAT (shown(), IsEmpty());
    EXPECT_THAT (descendantsOf<CustomTooltipComponent> (window->panel), IsEmpty());
}

TEST_F (Hints, ANewControlAtADeadOnesAddressInheritsNothing)
{
    enter (*window->knob);

    // Emplacing destroys the old knob, which takes its bubble along, and constructs the new one at
    // the same address. A hint stored under the bare address would now wrongly apply to the new
    // knob.
    window->panel.addAndMakeVisible (window->knob.emplace());
    EXPECT_THAT (shown(), IsEmpty());

    enter (*window->knob);
    EXPECT_THAT (shown(), IsEmpty());

    // Asking for the bubble directly does show one for a control without a hint, with empty text;
    // the pointer entering it does not.
    hints.showTooltip (&*window->knob);
    EXPECT_THAT (shown(), ElementsAre (""));

    window->knob.reset();
    EXPECT_THAT (shown(), IsEmpty());
}

TEST_F (Hints, NothingOutlivesJuceAndTheyWorkAgainAfterwards)
{
    // The second pass repeats the checks with the window built after the restart, without
    // switching hints on again.
    for (int run = 0; run < 2; ++run)
    {
        enter (window->button);
        ASSERT_THAT (shown(), ElementsAre ("Button hint"));
        const juce::Component::SafePointer<juce::Component> bubble (bubbles()[0]);

        // Lives through the shutdown, so its hint can vanish only because the hint system dropped
        // it, not because the control died.
        juce::Component survivor;
        hints.addHint (&survivor, "Survivor");
        window.reset();
        stopJuce();
        startJuce();

        EXPECT_TRUE (bubble == nullptr);
        EXPECT_EQ (hints.getHint (&survivor), "");

        HintSystem::getInstance().addHint (&window.emplace().button, "Button hint");
    }
}

TEST (HintBubble, PaintsItsLinesCentredOnADarkBody)
{
    CustomTooltipComponent bubble ("HHHH\n\nHHHH");
    bubble.setSize (200, 100);
    const auto picture = pictureOf (bubble);
    // Starts empty, and the union with an empty rectangle is the other one, so the origin does not
    // count as ink.
    juce::Rectangle<int> ink;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt (x, y).getRed() > 0x80)
                ink = ink.getUnion ({ x, y, 1, 1 });

    // This point lies between the two lines of text, where the plain body colour shows. Its red is
    // 0x1a, well below the 0x80 that counts as ink.
    EXPECT_EQ (picture.getPixelAt (150, 50).getARGB(), 0xff1a1a2eu);
    EXPECT_NEAR (ink.getX(), 10, 2);
    EXPECT_NEAR (ink.getCentreY(), 50, 2);
    EXPECT_NEAR (ink.getHeight(), 21, 2) << "two lines, with none between them";
}

} // namespace
} // namespace fendracor
