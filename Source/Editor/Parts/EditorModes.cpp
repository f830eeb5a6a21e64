/*
 * Switches the window between its focus, mini and advanced modes by changing parts that it holds
 * by reference and does not own. The constructor hangs handlers on the buttons, and these lead to
 * the toggle and apply methods, which change flags, visibility and size together. Focus is
 * remembered in waveform.focusMode, the mini layout in isMiniMode, which also decides the size
 * limits, the layout's bounds and what the section buttons open. In focus mode the gate graph is
 * fed from the knobs, the fader's control points from the processor's parameters.
 */
#include "Editor/Parts/EditorModes.h"

#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{

EditorModes::EditorModes (const Parts& partsToSwitch) : parts (partsToSwitch)
{
    connectModeButtons();
}

EditorModes::~EditorModes()
{
    parts.modeButtons.onReverseChanged = nullptr;
    parts.sidePanel.onAdvancedOnlyClicked = nullptr;
    parts.sidePanelWindows.onPanelShown = nullptr;
    parts.miniButton.onClick = nullptr;
}

void EditorModes::connectModeButtons()
{
    auto& buttons = parts.modeButtons;

    // Each click is a step that undo can go back over. The preset bar keeps the state at every press, before a
    // button acts on its release: an attached button has already moved its parameter when onClick runs.
    buttons.reverseButton.onClick = [this] { parts.modeButtons.updateReverseMode(); };
    buttons.onReverseChanged = [this] (bool on) { parts.waveform.setReverseMode (on); };
    buttons.focusButton.onClick = [this] { toggleFocusMode(); };
    parts.miniButton.onClick = [this] { toggleMiniMode(); };

    buttons.basicButton.onClick = [this]
    {
        const auto advanced = parts.modeButtons.basicButton.getToggleState();
        // Both processor flags take the same value here and in applyAdvancedOnly, and the mode
        // buttons and the knob row follow them. A new effect of advanced belongs in both places.
        parts.processor.faderButtonState = advanced;
        parts.processor.faderIsAdvanced = advanced;
        parts.modeButtons.showAdvanced (advanced);
        parts.knobRow.setAdvancedControlsEnabled (advanced);
    };

    // The side panel's advanced-only switch shows the stored setting, which BASIC leaves alone: it switches this
    // window only. The switch changes the setting, and this window with it.
    parts.sidePanel.onAdvancedOnlyClicked = [this] (bool on) { applyAdvancedOnly (on); };

    auto& windows = parts.sidePanelWindows;
    buttons.analyzerButton.onClick = [this, &windows] {
        // isMiniMode is read at the click, not when the handler is set, so one handler serves both
        // layouts.
        isMiniMode ? windows.toggleAnalyzerWindow()
                   : windows.showSidePanelSection (SidePanelComponent::analyserSection);
    };
    buttons.sidechainButton.onClick = [this, &windows] {
        isMiniMode ? windows.toggleSidechainWindow()
                   : windows.showSidePanelSection (SidePanelComponent::sidechainSection);
    };
    buttons.utilityButton.onClick = [this, &windows]
    { isMiniMode ? windows.toggleUtilityWindow() : windows.showSidePanelSection (SidePanelComponent::utilitySection); };

    // The panel lies over the waveform; the controls that it may reach stay above it.
    windows.onPanelShown = [this]
    {
        auto& shown = parts.modeButtons;

        // Each call puts its button above the ones before; false leaves the keyboard focus where
        // it is.
        for (auto* button : { &shown.bypassButton, &shown.reverseButton, &shown.basicButton, &shown.analyzerButton,
                              &shown.sidechainButton, &shown.utilityButton })
            if (button->isVisible())
                button->toFront (false);

        parts.knobRow.bringKnobsToFront();
    };
}

//== Focus =============================================================================================================
void EditorModes::toggleFocusMode()
{
    auto& waveform = parts.waveform;
    auto& gateGraph = parts.gateGraph;
    const auto on = ! waveform.focusMode;
    waveform.setFocusMode (on);
    // Without a notification, since a click sent from here would run onClick and toggle the mode
    // back.
    parts.modeButtons.focusButton.setToggleState (on, juce::dontSendNotification);

    gateGraph.setVisible (on);
    gateGraph.setActive (on);

    if (on)
    {
        placeGateGraph();
        // The values are filled in by a later message. By then the modes may have gone, hence the
        // weak reference, or focus may be off again, which updateGateGraph checks for itself.
        juce::MessageManager::callAsync (
            [modes = juce::WeakReference<EditorModes> (this)]
            {
                if (modes != nullptr)
                    modes->updateGateGraph();
            });
        updateFaderControlPoints();
    }

    gateGraph.repaint();
    juce::Logger::writeToLog (juce::String ("Focus Mode: ") + (on ? "ON" : "OFF"));
}

void EditorModes::placeGateGraph()
{
    // In a window of 880 by 600 the graph starts at x = 880 - 290 = 590 and y = (600 - 240) / 2 =
    // 180, which leaves 50 pixels to its right. If that lies partly outside the waveform,
    // constrainedWithin moves it in.
    constexpr int size = 240, fromRight = 290;
    const auto layout = getLayoutBounds();
    const auto waveformArea = parts.waveform.getBounds();

    parts.gateGraph.setDragArea (waveformArea);
    parts.gateGraph.setBounds (
        juce::Rectangle (layout.getWidth() - fromRight, (layout.getHeight() - size) / 2, size, size)
            .constrainedWithin (waveformArea));
}

void EditorModes::updateGateGraph()
{
    if (! parts.waveform.focusMode || ! parts.gateGraph.isVisible())
        return;

    const auto value = [this] (KnobRow::Id id) { return (float) parts.knobRow.getKnob (id).getValue(); };
    parts.gateGraph.updateParameters (value (KnobRow::threshold), value (KnobRow::range));
    juce::Logger::writeToLog ("Gate Graph Parameters Updated - Threshold: "
                              + juce::String (value (KnobRow::threshold), 1)
                              + "dB, Range: " + juce::String (value (KnobRow::range), 1)
                              + "dB, Release: " + juce::String (value (KnobRow::release), 1) + "ms");
}

void EditorModes::updateFaderControlPoints()
{
    if (! parts.waveform.focusMode)
        return;

    // Read from the parameters, not from the knobs as the graph's values are.
    const auto gate = GateShape::from (parts.processor.parameters);
    parts.waveform.setControlPointsFromParameters (gate.thresholdDb, gate.rangeDb, gate.attackMs, gate.holdMs,
                                                   gate.releaseMs, gate.curve);
}

//== Mini layout =======================================================================================================
void EditorModes::toggleMiniMode()
{
    // Both lines start from the layout in force: from the full layout, the parameter becomes 1 and
    // applyMiniMode gets true.
    setParameterValueWithGesture (parts.processor.parameters, ParamID::miniMode, isMiniMode ? 0.0f : 1.0f);
    applyMiniMode (! isMiniMode);
}

void EditorModes::applyMiniMode (bool mini)
{
    auto& editor = parts.editor;

    // The height counts as well as the flag. A full window that was dragged to 700 pixels and is
    // asked for the full layout again goes on and is set back to 600.
    if (mini == isMiniMode && editor.getHeight() == (mini ? miniHeight : fullHeight))
        return;

    // Changed before the size, because getLayoutBounds and applySizeLimits read it.
    isMiniMode = mini;
    parts.miniButton.setToggleState (mini, juce::dontSendNotification);
    parts.sidePanelWindows.hideWindows();

    if (mini)
    {
        // Focus is left through its own toggle, which also hides the gate graph and resets the
        // focus button.
        if (parts.waveform.focusMode)
            toggleFocusMode();

        parts.sidePanel.setVisible (false);
    }

    parts.waveform.suspended = mini;
    parts.waveform.setVisible (! mini);
    parts.waveform.markDirty();
    editor.setSize (editor.getWidth(), mini ? miniHeight : fullHeight);
    applySizeLimits();
    // JUCE calls resized from setSize only where the size really changes, so the layout is done
    // here in any case.
    editor.resized();
}

void EditorModes::applySizeLimits()
{
    // JUCE's own largest size where the layout sets none.
    const juce::ComponentBoundsConstrainer unlimited;
    auto& editor = parts.editor;

    if (isMiniMode)
        editor.setResizeLimits (leastWidth, miniHeight, unlimited.getMaximumWidth(), miniHeight);
    else
        editor.setResizeLimits (leastWidth, leastFullHeight, unlimited.getMaximumWidth(), unlimited.getMaximumHeight());

    // The mini layout has a fixed size.
    editor.setResizable (! isMiniMode, ! isMiniMode);
}

juce::Rectangle<int> EditorModes::getLayoutBounds() const
{
    // In the full layout, a window of 700 by 300 gives 880 by 480; a larger window gives its own
    // size.
    return { std::max (parts.editor.getWidth(), leastWidth),
             std::max (parts.editor.getHeight(), isMiniMode ? miniHeight : leastFullHeight) };
}

//== Advanced ==========================================================================================================
void EditorModes::applyAdvancedOnly (bool advancedOnly)
{
    // BASIC is shown for either setting, so the window can still be switched by itself afterwards.
    parts.modeButtons.basicButton.setVisible (true);
    parts.modeButtons.showAdvanced (advancedOnly);
    parts.processor.faderButtonState = advancedOnly;
    parts.processor.faderIsAdvanced = advancedOnly;
    parts.knobRow.setAdvancedControlsEnabled (advancedOnly);
    setParameterIfChanged (parts.processor.parameters, ParamID::advancedOnly, advancedOnly ? 1.0f : 0.0f);
    parts.editor.resized();
}

} // namespace fendracor
