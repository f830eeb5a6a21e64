/*
 * Works the preset bar's undo history, clipboard, comparison slots and loader directly, with hooks
 * that take the place of the window's reactions. The helper set changes values without telling the
 * history, as a host does, while edit makes a change that undo can take back. A test that needs
 * hooks calls makeBar first, because its later steps have to run on that bar. After that it
 * changes values, calls an action and checks the parameters, the notices and, where it matters,
 * the number of records.
 */
#include "Editor/PresetActions/PresetBarFixture.h"

namespace fendracor
{
namespace
{

using UndoAndSlots = PresetBarTest;

// Differs from Drum Gate in threshold, range, hold and reverse, so both the load and its undo move
// these values.
const Values first { { "threshold", -33 }, { "range", -44 }, { "attack", 5 }, { "hold", 66 },
                     { "release", 777 },   { "actGain", 4 }, { "detect", 4 }, { "reverse", 1 } };

TEST_F (UndoAndSlots, AFactoryLoadIsUndoneInOneStep)
{
    set (first);

    // Every control tells the history when its value moves, as the knobs do.
    struct KnobLike : juce::AudioProcessorValueTreeState::Listener
    {
        // A load moves several parameters, so this is called several times within one load; those
        // calls must not become steps of their own.
        void parameterChanged (const juce::String&, float) override { history->noteEdit(); }
        UndoHistory* history;
    } knobs;
    // Set before the listener is added, since a parameter change uses the pointer at once.
    knobs.history = &bar->undo;

    for (const auto& [id, value] : first)
        processor.parameters.addParameterListener (id, &knobs);

    const auto recordsBefore = bar->undo.getHistory().size();
    bar->loader.loadFactoryPreset ("Drum Gate");

    // Removed before the undo, which moves the same parameters, and before knobs goes out of scope
    // while the processor lives on.
    for (const auto& [id, value] : first)
        processor.parameters.removeParameterListener (id, &knobs);

    expectValues ({ { "threshold", -15 }, { "range", -75 }, { "hold", 5 }, { "reverse", 0 } });
    EXPECT_EQ (bar->inForce.getName(), "Drum Gate");
    EXPECT_LE (bar->undo.getHistory().size(), recordsBefore + 2); // The states before and after

    bar->undo.performUndo();
    expectValues (first);
}

TEST_F (UndoAndSlots, ThreeChangesAndThreeUndos)
{
    const Values start { { "threshold", -12 }, { "release", 50 } };
    const std::vector<Values> changes { { { "threshold", -20 } }, { { "release", 300 } }, { { "threshold", -50 } } };

    expectValues (start);

    for (const auto& change : changes)
        edit (change);

    // Each undo below takes back one edit and leaves the other parameter alone: threshold -50 to
    // -20, then release 300 to 50, then threshold -20 to -12.
    expectValues ({ { "threshold", -50 }, { "release", 300 } });
    bar->undo.performUndo();
    expectValues ({ { "threshold", -20 }, { "release", 300 } });
    bar->undo.performUndo();
    expectValues ({ { "threshold", -20 }, { "release", 50 } });
    bar->undo.performUndo();
    expectValues (start);

    // Cleared so that the title read next belongs to the press that finds nothing left to undo.
    dialogs.notices->clear();
    bar->undo.performUndo();
    EXPECT_EQ (lastTitle(), "Undo");
    expectValues (start);
}

TEST_F (UndoAndSlots, OpeningASidePanelSectionIsNoStepOfItsOwn)
{
    // ANALYZER and SIDECHAIN are kept in each state, but undo leaves the panel alone: a state that differs only
    // there would be an undo press that changes nothing.
    auto toggles = std::make_shared<ModeToggles>();
    // Shared with the hooks by copied pointers, so the bar can still call them after this test's
    // local variables have gone.
    auto shown = std::make_shared<std::vector<ModeToggles>>();
    PresetBarHooks hooks;
    hooks.readModeToggles = [toggles] { return *toggles; };
    hooks.showModeToggles = [shown] (const ModeToggles& restored) { shown->push_back (restored); };
    makeBar (std::move (hooks));

    expectValues ({ { "threshold", -12 } });
    edit ({ { "threshold", -20 } });

    // Goes through the two flags by pointer to member and flips one at a time, so that a single
    // section differs between the two saves.
    for (auto section : { &ModeToggles::analyzerOn, &ModeToggles::sidechainOn })
    {
        bar->undo.saveUndoState(); // As the window does before every press
        (*toggles).*section = ! ((*toggles).*section);
        bar->undo.saveUndoState();
    }

    // One press reaches -12, so neither section took a step. The hook has then been called once,
    // by this undo alone.
    bar->undo.performUndo();
    expectValues ({ { "threshold", -12 } });
    EXPECT_EQ (shown->size(), 1u);
}

TEST_F (UndoAndSlots, AChangeFromTheHostIsKeptOnceItHasSettled)
{
    set ({ { "hold", 200 } }); // Automation: nothing asks the history first.
    // The history starts with one record; the second appears by itself when the change has
    // settled. The edit to 400 waits for that.
    ASSERT_TRUE (pumpUntil ([&] { return bar->undo.getHistory().size() == 2; }));

    edit ({ { "hold", 400 } });
    bar->undo.performUndo();
    expectValues ({ { "hold", 200 } });
    bar->undo.performUndo();
    expectValues ({ { "hold", 50 } });
}

TEST_F (UndoAndSlots, TheHistoryHoldsTenStates)
{
    // Hold starts at 50 and goes through 10, 20 and so on to 120. Ten undos lead from 110 back to
    // 20; the oldest states, 50 and 10, have been dropped.
    for (int i = 1; i <= 12; ++i)
        edit ({ { "hold", 10.0f * (float) i } });

    EXPECT_EQ (bar->undo.getHistory().size(), UndoHistory::maxRecords);

    for (int i = 11; i >= 2; --i)
    {
        bar->undo.performUndo();
        expectValues ({ { "hold", 10.0f * (float) i } });
    }

    dialogs.notices->clear();
    bar->undo.performUndo();
    EXPECT_EQ (lastTitle(), "Undo");
    expectValues ({ { "hold", 20 } });
}

TEST_F (UndoAndSlots, UndoKeepsTheAGainValueThatItRestores)
{
    // Showing a mode puts the A-Gain knob, and with it the parameter, back to 0.
    PresetBarHooks hooks;
    hooks.showAGainMode = [this] (int) { setParameterValueWithGesture (processor.parameters, "actGain", 0); };
    makeBar (hooks);

    processor.saturationMode = SaturationMode::saturation;
    set ({ { "actGain", 5 } });
    // Records A-Gain 5 together with the saturation mode before both are changed.
    bar->undo.noteEdit();
    processor.saturationMode = SaturationMode::overdrive;
    set ({ { "actGain", 8 } });

    bar->undo.performUndo();
    // Restoring the mode calls the hook, which sets the parameter to 0. The 5 survives only if the
    // value is put back after that.
    expectValues ({ { "actGain", 5 } });
    EXPECT_EQ (processor.saturationMode, SaturationMode::saturation);
}

TEST_F (UndoAndSlots, PasteBringsTheCopyBackInOneUndoableStep)
{
    // Nothing has been copied yet, so this gives a notice and leaves the history at its one
    // record.
    bar->clipboard.pasteParameters();
    EXPECT_EQ (lastTitle(), "No Parameters");
    EXPECT_EQ (bar->undo.getHistory().size(), 1u);

    set (first);
    bar->clipboard.copyParameters();
    // Moves two values away from the copy, so the paste has something to change and its undo
    // something to return to.
    edit ({ { "threshold", -3 }, { "hold", 400 } });

    bar->clipboard.pasteParameters();
    expectValues (first);

    bar->undo.performUndo();
    expectValues ({ { "threshold", -3 }, { "hold", 400 } });
}

TEST_F (UndoAndSlots, AChangeBChangeA)
{
    std::vector<SlotRecall> recalls;
    PresetBarHooks hooks;
    hooks.showSlotRecall = [&] (const SlotRecall& recall) { recalls.push_back (recall); };
    makeBar (hooks);
    const Values inA { { "threshold", -30 }, { "hold", 120 }, { "reverse", 1 } };
    const Values inB { { "threshold", -6 }, { "hold", 10 }, { "reverse", 0 } };

    set (inA);
    // Set against the reverse parameter in both slots, false with 1 here and true with 0 below, so
    // the recall can only be right if it follows the parameter.
    processor.envButtonState = false; // The REVERSE button's last state, which no longer matters.
    bar->slots.switchToSlotB();
    EXPECT_EQ (bar->slots.getButtonLook (ComparisonSlots::Slot::b),
               (SlotButtonLook { true, juce::Colour (0xffe24a4a), juce::Colours::white }));
    EXPECT_EQ (bar->slots.getButtonLook (ComparisonSlots::Slot::a),
               (SlotButtonLook { false, juce::Colour (0xff2a2a2a), juce::Colours::white }));

    set (inB);
    processor.envButtonState = true;
    bar->slots.switchToSlotA();
    expectValues (inA);
    // One recall after two switches: B was still empty at the first, so there was nothing to bring
    // back.
    ASSERT_EQ (recalls.size(), 1u);
    EXPECT_TRUE (recalls.back().reverseOn);

    bar->slots.switchToSlotB();
    expectValues (inB);
    EXPECT_FALSE (recalls.back().reverseOn);

    // A load goes into the active slot, a factory load does not.
    bar->loader.loadDefaultPreset();
    bar->loader.loadFactoryPreset ("Drum Gate");
    juce::ValueTree slotB;
    ASSERT_TRUE (library.loadSlotB (slotB));
    // -12 is the default preset's value. Drum Gate would have left -15, and without the first load
    // the slot would still hold -6.
    EXPECT_EQ (getFloatFromVar (slotB["threshold"], 0), -12.0f);
}

TEST_F (UndoAndSlots, BeforeAnythingWasStoredTheOtherButtonLooksEmpty)
{
    EXPECT_EQ (bar->slots.getButtonLook (ComparisonSlots::Slot::b),
               (SlotButtonLook { false, juce::Colour (0xff1a1a1a), juce::Colour (0xff808080) }));
    // Fills B without making it active: its look changes from empty to stored, and A stays on.
    bar->slots.copyToOtherSlot();
    EXPECT_EQ (bar->slots.getButtonLook (ComparisonSlots::Slot::b),
               (SlotButtonLook { false, juce::Colour (0xff2a2a2a), juce::Colours::white }));
    EXPECT_TRUE (bar->slots.getButtonLook (ComparisonSlots::Slot::a).isOn);
}

TEST_F (UndoAndSlots, AnActionThatThrowsIsReportedAndStopsThere)
{
    struct Case
    {
        const char* action;
        bool standard;
        const char *title, *message, *logged;
    };

    auto throwing = true, standard = true;
    PresetBarHooks hooks;
    hooks.refreshControls = [&]
    {
        if (! throwing)
            return;

        // The flag selects which kind of exception an action meets: one with a message that can be
        // quoted, or an int that only a catch-all handler receives.
        if (standard)
            throw std::runtime_error ("boom");

        throw 42;
    };
    hooks.showAGainMode = [&] (int) { hooks.refreshControls(); };
    // Passed without a move, unlike in the side panel test: showAGainMode calls refreshControls
    // through the local hooks, which must keep its function.
    makeBar (hooks);

    throwing = false;
    // Copied once while nothing throws, so that the paste case gets past the check for an empty
    // clipboard.
    bar->clipboard.copyParameters();
    edit ({ { "hold", 300 } });

    const std::map<juce::String, std::function<void()>> actions {
        { "undo", [&] { bar->undo.performUndo(); } },
        { "paste", [&] { bar->clipboard.pasteParameters(); } },
        { "factory load", [&] { bar->loader.loadFactoryPreset ("Drum Gate"); } },
    };

    for (const auto& [action, isStandard, title, message, logged] :
         { Case { "undo", true, "Undo Failed", "An error occurred while undoing: boom", "Undo exception: boom" },
           Case { "undo", false, "Undo Failed", "An unknown error occurred while undoing.", "Undo unknown exception" },
           Case { "paste", true, "Paste Failed", "An error occurred while pasting parameters: boom",
                  "Paste exception: boom" },
           Case { "factory load", true, "Load Failed", "An error occurred while loading the factory preset:\n\nboom",
                  "loadFactoryPreset exception: boom" },
           Case { "factory load", false, "Load Failed", "An unknown error occurred while loading the factory preset.",
                  "loadFactoryPreset unknown exception" } })
    {
        SCOPED_TRACE (juce::String (action) + (isStandard ? "" : ", not a std::exception"));
        // Switched off while the case is prepared, so the edit goes through and leaves undo a
        // state to return to.
        throwing = false;
        edit ({ { "hold", 200 } });
        dialogs.notices->clear();
        log.clear();

        throwing = true;
        standard = isStandard;
        EXPECT_NO_THROW (actions.at (action)());

        // Exactly one notice: the failure is reported once, and no message of success follows it.
        ASSERT_EQ (dialogs.notices->size(), 1u);
        EXPECT_EQ (dialogs.notices->back().title, title);
        EXPECT_EQ (dialogs.notices->back().message, message);
        EXPECT_TRUE (log.contains (logged));
        // The log must not claim success either, which it would if the action had carried on after
        // the exception.
        EXPECT_FALSE (log.contains ("Undo successful") || log.contains ("Parameters pasted successfully")
                      || log.contains ("Factory preset loaded: "));
    }
}

} // namespace
} // namespace fendracor
