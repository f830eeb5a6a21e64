#pragma once

#include "Editor/OpenEditor.h"
#include "Editor/PresetActions/ParametersInForce.h"
#include "Harness/Gestures.h"
#include "Harness/PresetHome.h"

// A shown editor on a processor with a library of the test's own, driven through its window's own mouse events.

namespace fendracor
{

struct PresetBarInTheEditor : testing::Test, PresetHome
{
    PresetBarInTheEditor()
    {
        EXPECT_TRUE (pumpUntil ([&] { return editor->presetActions != nullptr; }));
    }

    float threshold() const { return getParameterValue (processor.parameters, ParamID::threshold); }
    double thresholdKnob() const { return editor->knobRow.getKnob (KnobRow::threshold).getValue(); }

    /** Through the window's own event handling, as the system delivers a press: every listener hears it. */
    void pointer (juce::Component& component, juce::Point<int> offset, juce::ModifierKeys buttons)
    {
        pointerAt (component, component.getLocalBounds().getCentre() + offset, buttons);
    }

    /** The same at a point in the component's own coordinates. */
    void pointerAt (juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons)
    {
        pointerEvent (component, position.toFloat(), buttons);
    }

    /** A press, a drag in a few steps if asked, and the release. With a pause, the button stays down that long
        halfway through the drag, while the window runs.
    */
    void press (juce::Component& component, juce::Point<int> dragBy = {}, int pauseMs = 0)
    {
        constexpr int steps = 4;
        pointer (component, {}, {});
        pointer (component, {}, juce::ModifierKeys::leftButtonModifier);

        for (int step = 1; step <= steps && ! dragBy.isOrigin(); ++step)
        {
            pointer (component, dragBy * step / steps, juce::ModifierKeys::leftButtonModifier);

            if (step == steps / 2 && pauseMs > 0)
                pumpMessages (pauseMs);
        }

        pointer (component, dragBy, {});
    }

    /** Clicks the preset tree's row of that name, once or twice in quick succession. */
    void clickRow (const juce::String& name, int clicks = 1)
    {
        auto& tree = editor->presetBar.presetTree;
        ASSERT_TRUE (tree.isVisible());
        juce::TreeViewItem* row = nullptr;

        for (int i = 0; i < tree.getNumRowsInTree() && row == nullptr; ++i)
            if (auto* item = tree.getItemOnRow (i); item->getUniqueName() == name)
                row = item;

        ASSERT_NE (row, nullptr) << name;
        tree.scrollToKeepItemVisible (row);
        const auto area = row->getItemPosition (true).withHeight (row->getItemHeight());
        const juce::Point position (area.getX() + 20, area.getCentreY());
        ASSERT_TRUE (tree.getLocalBounds().contains (position)) << name;

        for (int click = 0; click < clicks; ++click)
        {
            pointerAt (tree, position, {});
            pointerAt (tree, position, juce::ModifierKeys::leftButtonModifier);
            pointerAt (tree, position, {});
        }
    }

    void expectInForce (const Values& values) { expectParametersInForce (processor, values); }

    /** The system's box that is waiting for an answer, if one opens. */
    static juce::AlertWindow* openBox()
    {
        juce::AlertWindow* box = nullptr;
        (void) pumpUntil (
            [&]
            {
                box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                return box != nullptr;
            },
            1000);
        return box;
    }

    /** The window's own dialog, once one is open. */
    ModernMessageDialog* styledDialog() const
    {
        (void) pumpUntil ([&] { return editor->dialogs.getOpenDialog() != nullptr; }, 1000);
        return editor->dialogs.getOpenDialog();
    }

    void closeStyledDialog()
    {
        if (auto* dialog = editor->dialogs.getOpenDialog())
        {
            click (buttonNamed (*dialog, "Close"));
            ASSERT_TRUE (pumpUntil ([&] { return editor->dialogs.getOpenDialog() == nullptr; }));
        }
    }

    void answer (juce::AlertWindow& box, const juce::String& caption)
    {
        const juce::Component::SafePointer<juce::AlertWindow> answered (&box);
        click (buttonNamed (box, caption));
        ASSERT_TRUE (pumpUntil ([&] { return answered == nullptr || ! answered->isCurrentlyModal(); }));
    }

    LogCapture log;
    PresetManager library { folders };
    PluginProcessor processor { library };
    OpenEditor editor { processor };
};

} // namespace fendracor
