/*
 * Checks where typed keys go when the editor sits in a host's window: into a value field, to the
 * editor's commands or to the host. The fixture embeds an open editor in a window of the chosen
 * host kind; tests click and type through that window, then read the parameters and look for text
 * fields still open. Most tests run for two ways of moving the focus on a click, and one runs with
 * a host that never lets go of the keys. Pauses between clicks keep them from being counted as
 * double-clicks.
 */
#include "Editor/OpenEditor.h"
#include "Harness/EmbeddedWindow.h"
#include "Harness/Gestures.h"
#include "Harness/Rig.h"
#include "Presets/PresetManager.h"
#include "Support/ParameterIDs.h"

// The keys and the focus in a window that a host embeds in its own, with real X input.

namespace fendracor
{
namespace
{

using Host = EmbeddedWindow::Host;

const juce::KeyPress returnKey (juce::KeyPress::returnKey), escapeKey (juce::KeyPress::escapeKey),
    spaceKey (juce::KeyPress::spaceKey), rightKey (juce::KeyPress::rightKey), leftKey (juce::KeyPress::leftKey);

/** The editor in a host's window, as a host shows it, with the knobs in their ADVANCED state. */
struct EditorInAHost : testing::Test
{
    // The window is the last member, so it is built around a finished editor and destroyed before
    // it. The click on BASIC enables the knobs, which the tests of the value fields need.
    explicit EditorInAHost (Host host) : window (*editor, host) { window.click (editor->modeButtons.basicButton); }

    KnobWithMeter& knob (KnobRow::Id id) { return editor->knobRow.getKnob (id); }

    /** The text fields that show, wherever they are. */
    std::vector<juce::TextEditor*> openFields() const
    {
        // Searches the whole editor and not one knob, so a field left open somewhere else is found
        // as well. Hidden fields are dropped, since a text field may exist without being shown.
        auto fields = descendantsOf<juce::TextEditor> (*editor);
        std::erase_if (fields, [] (auto* field) { return ! isDisplayed (*field); });
        return fields;
    }

    // The key decides the outcome: Return takes the text over and Escape drops it.
    void typeInto (KnobRow::Id id, const juce::String& text, const juce::KeyPress& key)
    {
        window.doubleClick (knob (id));
        window.type (text);
        window.press (key);

        // Clicks at one place soon after would count on from this double-click.
        pumpMessages (500);
    }

    juce::Slider& sidePanelSlider (const juce::String& name)
    {
        for (auto* slider : descendantsOf<juce::Slider> (editor->sidePanel))
            if (slider->getName() == name)
                return *slider;

        // The result is a reference, so there is no null to return for a missing slider. The
        // exception fails the test that asked for it.
        throw std::runtime_error ("No slider " + name.toStdString());
    }

    // The slider's text box is its first label. A slider without one makes at() throw instead of
    // giving a bad reference.
    juce::Label& textBoxOf (juce::Slider& slider) { return *descendantsOf<juce::Label> (slider).at (0); }

    juce::String presetInForce() const
    {
        // An empty name stands for the default preset, so it is replaced by that preset's name.
        // The arrow key test can then find it in the list of names.
        const auto& name = editor->presetActions->inForce.getName();
        return name.isEmpty() ? juce::String (PresetInForce::defaultName) : name;
    }

    Rig rig;
    OpenEditor editor { rig.processor };
    EmbeddedWindow window;
};

/** For each way in which a host and a window manager move the X input focus on a click. */
struct KeysInAHost : EditorInAHost, testing::WithParamInterface<Host>
{
    KeysInAHost() : EditorInAHost (GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P (, KeysInAHost, testing::Values (Host::focusedByTheManager, Host::takesTheFocusWhenAsked),
                          [] (const testing::TestParamInfo<Host>& host) {
                              // These names become the ends of the test names, so they have to be
                              // distinct and made of letters, digits or underscores.
                              return host.param == Host::focusedByTheManager ? "FocusedByTheManager"
                                                                             : "AskedForTheFocus";
                          });

struct KeysInAHostThatKeepsThem : EditorInAHost
{
    KeysInAHostThatKeepsThem() : EditorInAHost (Host::keepsTheKeys) {}
};

} // namespace

//== A knob's value field ==============================================================================================
TEST_P (KeysInAHost, AKnobsFieldTakesATypedValueWithinRangeOnReturn)
{
    // The order matters: 12.5 is out of range and must leave the -30 of the entry before it, not
    // be limited to 0. The entries 0 and -60 are accepted as typed.
    const struct
    {
        const char* typed;
        float threshold;
    } entries[] = { { "-30", -30.0f }, { "12.5", -30.0f }, { "0", 0.0f }, { "-60", -60.0f } };

    for (const auto& entry : entries)
    {
        SCOPED_TRACE (entry.typed);
        typeInto (KnobRow::threshold, entry.typed, returnKey);

        EXPECT_TRUE (openFields().empty());
        EXPECT_NEAR (rig.get (ParamID::threshold), entry.threshold, 1.0e-4f);
    }
}

TEST_P (KeysInAHost, EscapeOrAClickElsewhereDropsWhatWasTyped)
{
    typeInto (KnobRow::threshold, "-30", escapeKey);
    EXPECT_TRUE (openFields().empty());

    // Three kinds of target: a component without a field, a control that could open one itself,
    // and a place outside the editor altogether.
    const std::pair<const char*, std::function<void()>> elsewhere[] = {
        { "the waveform", [&] { window.click (*editor->waveform); } },
        { "another knob", [&] { window.click (knob (KnobRow::attack)); } },
        { "the host's own window", [&] { window.clickHost(); } },
    };

    for (const auto& [where, clickThere] : elsewhere)
    {
        SCOPED_TRACE (where);
        window.doubleClick (knob (KnobRow::threshold));
        window.type ("-30");
        // Makes sure that a field was open before the click. Otherwise its absence afterwards
        // would prove nothing.
        ASSERT_EQ (openFields().size(), 1u);

        clickThere();
        EXPECT_TRUE (openFields().empty());
        pumpMessages (500);
    }

    // One check covers the Escape and all three clicks: if any of them had taken over the typed
    // -30, the threshold would no longer be at its initial -12.
    EXPECT_NEAR (rig.get (ParamID::threshold), -12.0f, 1.0e-4f);
}

TEST_P (KeysInAHost, OneFieldIsOpenAtATimeAndItHasTheKeys)
{
    window.doubleClick (knob (KnobRow::threshold));
    window.type ("-3");
    // The first field still holds an unfinished -3. Opening the second one must close it and drop
    // the text, so the threshold is expected at -12 at the end.
    window.doubleClick (knob (KnobRow::range));

    const auto fields = openFields();
    ASSERT_EQ (fields.size(), 1u);
    EXPECT_EQ (fields[0]->getParentComponent(), &knob (KnobRow::range));
    // Two levels are checked: the field has the focus within the editor, and the window system
    // sends the keys to the editor's window. Either alone would not let the user type.
    EXPECT_TRUE (fields[0]->hasKeyboardFocus (false) && window.keysGoToContent());

    window.type ("-20");
    window.press (returnKey);
    EXPECT_NEAR (rig.get (ParamID::range), -20.0f, 1.0e-4f);
    EXPECT_NEAR (rig.get (ParamID::threshold), -12.0f, 1.0e-4f);
}

TEST_P (KeysInAHost, TheMiniLayoutsFieldsTakeTheKeys)
{
    window.click (editor->presetBar.miniButton);
    ASSERT_EQ (editor->getHeight(), EditorModes::miniHeight);

    typeInto (KnobRow::attack, "20", returnKey);
    EXPECT_NEAR (rig.get (ParamID::attack), 20.0f, 1.0e-4f);

    // The 20 entered before is the value to keep. An Escape that took the text over would give 30.
    typeInto (KnobRow::attack, "30", escapeKey);
    EXPECT_NEAR (rig.get (ParamID::attack), 20.0f, 1.0e-4f);
    EXPECT_TRUE (openFields().empty());
}

TEST_P (KeysInAHost, ASidechainSlidersTextBoxTakesTheKeys)
{
    window.click (editor->modeButtons.sidechainButton);
    auto& box = textBoxOf (sidePanelSlider ("hpfSlider"));

    window.click (box);
    window.type ("500");
    window.press (returnKey);
    EXPECT_FALSE (box.isBeingEdited());
    EXPECT_FLOAT_EQ (rig.processor.sidechainHPFHz, 500.0f);

    // The slider already stands at 500, so a dropped 800 shows as no change.
    window.click (box);
    window.type ("800");
    window.press (escapeKey);
    EXPECT_FALSE (box.isBeingEdited());
    EXPECT_FLOAT_EQ (rig.processor.sidechainHPFHz, 500.0f);

    // Nothing is typed this time. Leaving the box by a click must end the editing even without a
    // new value.
    window.click (box);
    window.click (*editor->waveform);
    EXPECT_FALSE (box.isBeingEdited());
}

TEST_F (KeysInAHostThatKeepsThem, AFieldThatCannotHaveTheKeysDoesNotStayOpen)
{
    // With this host the field cannot get the keys. It has to close by itself, or it would stay on
    // screen while the typing went elsewhere.
    window.doubleClick (knob (KnobRow::threshold));
    EXPECT_TRUE (openFields().empty());
    EXPECT_TRUE (window.keysGoToHost());

    window.type ("-30");
    window.press (returnKey);
    EXPECT_NEAR (rig.get (ParamID::threshold), -12.0f, 1.0e-4f);
}

//== Buttons ===========================================================================================================
TEST_P (KeysInAHost, AClickedButtonKeepsNoKeys)
{
    // Opens the side panel first, since its HPF button has to be showing to be clicked.
    window.click (editor->modeButtons.sidechainButton);

    const struct
    {
        const char* name;
        juce::Button& button;
        int clicks;
    } buttons[] = { { "REVERSE", editor->modeButtons.reverseButton, 2 },
                    { "BASIC", editor->modeButtons.basicButton, 1 },
                    { "the side panel's HPF", buttonNamed (editor->sidePanel, "HPF"), 1 } };

    for (const auto& [name, button, clicks] : buttons)
    {
        SCOPED_TRACE (name);

        for (int click = 0; click < clicks; ++click)
        {
            window.click (button);
            pumpMessages (500); // Two clicks, not a double-click
        }

        // Past the time after which the history keeps a change of its own.
        window.click (*editor->waveform);
        // Waits until the history has recorded the click itself. A late entry would otherwise look
        // like a change made by the key.
        pumpMessages (UndoHistory::debounceMs + 200);

        for (const auto& key : { returnKey, spaceKey })
        {
            // Both are read anew before each key. The toggle state shows a button set off by the
            // key, and the number of history steps shows a change that the state does not reveal.
            const auto state = button.getToggleState();
            const auto steps = editor->presetActions->undo.getHistory().size();
            window.press (key);
            pumpMessages (UndoHistory::debounceMs + 200);

            EXPECT_EQ (button.getToggleState(), state) << key.getTextDescription();
            EXPECT_EQ (editor->presetActions->undo.getHistory().size(), steps) << key.getTextDescription();
        }
    }
}

TEST_P (KeysInAHost, AfterAButtonTheKeysReachTheEditorsCommandsOrTheHost)
{
    window.click (editor->modeButtons.reverseButton);
    ASSERT_GT (rig.get (ParamID::reverse), 0.5f);

    // Where the host takes the keys after the click, it hears them; otherwise the editor's undo does.
    window.takeKeysHeardByHost();
    window.press (juce::KeyPress ('z', juce::ModifierKeys::ctrlModifier, 0));
    // Either outcome is right, depending on who has the keys after the click. What must not happen
    // is that the button keeps them and Ctrl+Z gets lost.
    EXPECT_TRUE (rig.get (ParamID::reverse) < 0.5f || window.takeKeysHeardByHost() > 0);
}

//== The arrow keys ====================================================================================================
TEST_P (KeysInAHost, LeftAndRightStepThePresetsWhateverWasClickedBefore)
{
    auto& menu = editor->presetBar.presetComboBox;
    const auto names = rig.processor.presetManager.getFactoryPresetNames();
    // With at least four names, the presets one and two steps away differ from the starting one
    // and from each other.
    ASSERT_GE (names.size(), 4);

    const std::pair<const char*, std::function<void()>> before[] = {
        { "the menu, left with Escape",
          [&]
          {
              window.click (menu);
              window.press (escapeKey);
          } },
        { "the menu, with an entry picked",
          [&]
          {
              window.click (menu);
              window.press (juce::KeyPress (juce::KeyPress::downKey));
              window.press (juce::KeyPress (juce::KeyPress::downKey));
              window.press (returnKey);
          } },
        { "the preset tree",
          [&]
          {
              window.click (editor->presetBar.defaultPresetButton);
              window.click (editor->presetBar.presetTree, { 40, 8 });
              // The second press on the button closes the tree again, so the arrow keys are tried
              // with the tree out of the way but clicked just before.
              window.click (editor->presetBar.defaultPresetButton);
          } },
    };

    for (const auto& [what, clickIt] : before)
    {
        SCOPED_TRACE (what);
        clickIt();
        pumpMessages (300); // For a load that a pick set off
        // An open menu would use the arrow keys for itself.
        ASSERT_FALSE (menu.isPopupActive());
        // The starting point differs with what was clicked, so it is read here. A name outside the
        // factory list gives -1 and stops the test.
        const auto from = names.indexOf (presetInForce());
        ASSERT_GE (from, 0) << presetInForce();

        // A load may take a while on a slow machine; a key that went elsewhere never gives the name.
        const auto pressAndExpect = [&] (const juce::KeyPress& key, int steps)
        {
            window.press (key);
            // Steps are counted from the starting preset and not from the last key, and they wrap
            // at the end: with 10 names, one step from index 9 gives index 0.
            const auto expected = names[(from + steps) % names.size()];
            EXPECT_TRUE (pumpUntil ([&] { return presetInForce() == expected; }, 5000))
                << presetInForce() << " after " << key.getTextDescription() << ", not " << expected;
        };

        pressAndExpect (rightKey, 1);
        pressAndExpect (rightKey, 2);
        // One step back from two steps on, hence 1 again.
        pressAndExpect (leftKey, 1);
    }
}

} // namespace fendracor
