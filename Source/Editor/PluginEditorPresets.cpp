/*
 * Connects the editor's widgets and keys to a PresetBarController through a set of callbacks. In
 * one direction, hooks let the controller read the mode toggles, show and end a preview, and
 * redraw the controls and the slot buttons. In the other, clicks, shortcuts, knob edits and mouse
 * presses are passed to the controller. While a preview is shown the knobs hold the preset's
 * values and the parameters keep the live ones, so ending it means reading the parameters back
 * into the knobs. The hooks come first, then the controller, then whatever calls it.
 */
#include "Editor/PluginEditor.h"

#include "Editor/PresetActions/SimulatedFaderTrace.h"
#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

// How the preset bar's widgets, the keys and the controls reach the preset actions, and what those show.

namespace fendracor
{
namespace
{

const juce::Colour reverseOrange { 0xffffa500 }, reverseGrey { 0xff555555 };

/** The knobs that show a preview, with their parameters. The A-GAIN knob's scale follows its mode, so it stays live. */
constexpr std::pair<KnobRow::Id, const char*> previewedKnobs[] {
    { KnobRow::threshold, ParamID::threshold }, { KnobRow::range, ParamID::range },
    { KnobRow::attack, ParamID::attack },       { KnobRow::hold, ParamID::hold },
    { KnobRow::release, ParamID::release },     { KnobRow::curve, ParamID::curve },
    { KnobRow::knee, ParamID::knee },           { KnobRow::hysteresis, ParamID::hysteresis },
    { KnobRow::accent, ParamID::accent }
};

// Sets the same colour for the off and the on state of the button, so the look alone decides what
// is seen and the toggle state cannot change it. The state is set without notification, so that
// showing a slot does not count as a click on it.
void showSlotLook (juce::TextButton& button, const SlotButtonLook& look)
{
    button.setToggleState (look.isOn, juce::dontSendNotification);

    for (const auto id : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId })
        button.setColour (id, look.button);

    for (const auto id : { juce::TextButton::textColourOffId, juce::TextButton::textColourOnId })
        button.setColour (id, look.text);

    button.repaint();
}

} // namespace

// The callbacks made here hold either the editor or the controller, so none of them may run after
// the one it holds has gone.
void PluginEditor::connectPresetBar()
{
    // The hooks are handed to the controller's constructor, so they have to be filled in before it
    // is made.
    PresetBarHooks hooks;

    const auto refreshControls = [this]
    {
        // While a preview is on, or before the editor is initialised, followProcessor leaves the
        // knobs and buttons alone; the steps after it run in either case.
        followProcessor();
        modeButtons.showAdvanced (pluginProcessor.faderButtonState, languageIndex);
        knobRow.setAdvancedControlsEnabled (pluginProcessor.faderIsAdvanced);
        readouts.updateReadouts();
        updateGateGraph();

        // The fader trace and, in focus mode, its points follow the gate in force: a preview may have left its own.
        const auto gate = GateShape::from (pluginProcessor.parameters);
        waveform->applyPreviewFaderTrace (simulateFaderTrace (gate));
        waveform->setControlPointsFromParameters (gate.thresholdDb, gate.rangeDb, gate.attackMs, gate.holdMs,
                                                  gate.releaseMs, gate.curve);
        waveform->markDirty();
    };
    hooks.refreshControls = refreshControls;

    hooks.readModeToggles = [this]
    {
        auto& buttons = modeButtons;
        // The values are matched to the fields by position, so a change in the order of
        // ModeToggles has to be repeated here.
        return ModeToggles { buttons.bypassButton.getToggleState(),
                             buttons.reverseButton.getToggleState(),
                             waveform->focusMode,
                             false,
                             buttons.analyzerButton.getToggleState(),
                             buttons.sidechainButton.getToggleState() };
    };

    hooks.showModeToggles = [this] (const ModeToggles& toggles)
    {
        // toggleFocusMode flips the state instead of setting it, hence the comparison: with focus
        // already on and focusOn true, a call without it would switch focus off.
        if (toggles.focusOn != waveform->focusMode)
            toggleFocusMode();
    };

    hooks.showAGainMode = [this] (int mode) { knobRow.aGainMode.showMode (mode); };

    hooks.preview.showPreview = [this] (const PreviewValues& values)
    {
        // Same order as previewedKnobs, since the loop pairs the two by index: entry 1 is the
        // range in both, entry 8 the accent. A knob added to one list needs its value at the same
        // place in the other.
        const float shown[] { values.threshold, values.range, values.attack,     values.hold,  values.release,
                              values.curve,     values.knee,  values.hysteresis, values.accent };

        for (size_t i = 0; i < std::size (previewedKnobs); ++i)
        {
            // As the parameter would hold it after a load: a preset may hold a value outside its range.
            const auto* parameter = pluginProcessor.parameters.getParameter (previewedKnobs[i].second);
            // Without a parameter of that name there is no range to limit to, and the preset's
            // value is shown as it is.
            const auto value = parameter != nullptr ? limitToRange (*parameter, shown[i]) : shown[i];
            auto& knob = knobRow.getKnob (previewedKnobs[i].first);
            // No notification, so that the slider's listeners do not take the previewed value for
            // an edit.
            knob.setValue (value, juce::dontSendNotification);
            knob.previewActive = true;
            knob.previewColour = juce::Colour (0xff4a90e2);
            knob.setPreviewValue (value);
            knob.showPreviewTick = true;
            knob.repaint();
        }

        knobRow.detectionSwitch.setValue (values.detect, juce::dontSendNotification);
    };

    // Holds its own copy of refreshControls, since the local one is gone by the time a preview
    // ends.
    hooks.preview.endPreview = [this, refreshControls]
    {
        for (const auto& [id, parameter] : previewedKnobs)
        {
            auto& knob = knobRow.getKnob (id);
            knob.previewActive = knob.showPreviewTick = false;
            knob.previewColour = juce::Colours::transparentBlack;
            // The parameter was not touched by the preview, so it still has the value to go back
            // to.
            knob.setValue (getParameterValue (pluginProcessor.parameters, parameter), juce::dontSendNotification);
            knob.repaint();
        }

        knobRow.syncDetectionSwitch();
        refreshControls();
    };

    hooks.preview.showPreviewValueTexts = [this] (bool on)
    {
        for (const auto& knob : previewedKnobs)
            knobRow.getKnob (knob.first).setShowPreviewValue (on);
    };

    hooks.preview.showReverseLook = [this] (ReverseLook look)
    {
        auto& button = modeButtons.reverseButton;
        const auto live = isParameterOn (pluginProcessor.parameters, ParamID::reverse);

        // These two looks change only the colours, for both button states, and leave the toggle
        // state as it was.
        if (look == ReverseLook::orange || look == ReverseLook::grey)
        {
            button.setColour (juce::TextButton::buttonColourId,
                              look == ReverseLook::orange ? reverseOrange : reverseGrey);
            button.setColour (juce::TextButton::buttonOnColourId,
                              look == ReverseLook::orange ? reverseOrange : reverseGrey);
            button.repaint();
            return;
        }

        // A live look follows the parameter: with reverse on it gives true, with reverse off
        // false. The on look gives true whatever the parameter says, and a look that is neither
        // gives false even while reverse is on.
        const auto on = look == ReverseLook::on || (look == ReverseLook::live && live);
        button.setToggleState (on, juce::dontSendNotification);
        modeButtons.updateReverseButtonColours (on);
    };

    hooks.preview.showFaderTrace = [this] (const std::vector<float>& gains)
    { waveform->applyPreviewFaderTrace (gains); };

    // Reads presetActions without a check, so it may run only once the controller has been
    // assigned, not from within its constructor.
    hooks.showSlotButtons = [this]
    {
        showSlotLook (presetBar.slotAButton, presetActions->slots.getButtonLook (ComparisonSlots::Slot::a));
        showSlotLook (presetBar.slotBButton, presetActions->slots.getButtonLook (ComparisonSlots::Slot::b));
    };

    hooks.showSlotRecall = [this] (const SlotRecall& recall)
    {
        modeButtons.reverseButton.setToggleState (recall.reverseOn, juce::dontSendNotification);
        modeButtons.updateReverseButtonColours (recall.reverseOn);
        modeButtons.showAdvanced (recall.basicOn, languageIndex);
    };

    // The message dialog also takes a link; preset messages have none, so it is passed empty.
    auto presetDialogs = std::make_unique<WindowPresetDialogs> (
        *this,
        [this] (const juce::String& title, const juce::String& message)
        { dialogs.showMessageDialogAsync (title, message, {}); },
        [this] (const juce::String& title, const juce::String& message, const juce::String& confirm,
                const juce::String& cancel, std::function<void (bool)> onResult)
        { dialogs.showConfirmationDialogAsync (title, message, confirm, cancel, std::move (onResult)); });

    presetActions = std::make_unique<PresetBarController> (pluginProcessor, std::move (presetDialogs), hooks);
    // The callbacks below refer to this controller object itself, not to presetActions, so they
    // are valid only as long as it is kept.
    auto& actions = *presetActions;
    actions.attachMenu (presetBar.presetComboBox);
    actions.attachTree (presetBar.presetTree);
    actions.slots.reset();

    presetBar.undoButton.onClick = [&actions] { actions.undo.performUndo(); };
    presetBar.slotAButton.onClick = [&actions] { actions.switchToSlotA(); };
    presetBar.slotBButton.onClick = [&actions] { actions.switchToSlotB(); };
    presetBar.copySlotButton.onClick = [&actions] { actions.slots.copyToOtherSlot(); };
    presetBar.previousPresetButton.onClick = [&actions] { actions.actions.loadPreviousPreset(); };
    presetBar.nextPresetButton.onClick = [&actions] { actions.actions.loadNextPreset(); };
    presetBar.savePresetButton.onClick = [&actions] { actions.actions.savePreset(); };
    presetBar.deletePresetButton.onClick = [&actions] { actions.actions.deletePreset(); };
    presetBar.defaultPresetButton.onClick = [&actions] { actions.getTree()->toggle(); };

    keyCommands.copyParameters = [&actions] { actions.clipboard.copyParameters(); };
    keyCommands.pasteParameters = [&actions] { actions.pasteParameters(); };
    keyCommands.performUndo = [&actions] { actions.undo.performUndo(); };
    keyCommands.loadPreviousPreset = [&actions] { actions.actions.loadPreviousPreset(); };
    keyCommands.loadNextPreset = [&actions] { actions.actions.loadNextPreset(); };

    // Touching a control ends a preview, and tells the history first.
    knobRow.onEdit = [&actions]
    {
        actions.controlTouched();
        actions.undo.noteEdit();
    };

    // Every press does the same, before a button or a point of the waveform acts on it. The tree and the menu are
    // where a preview is chosen, so pressing them keeps it.
    actions.watchPresses (*this,
                          [this] (const juce::Component& pressed)
                          {
                              // Walks from the pressed component up to the editor, because a press
                              // often lands on a child: a label inside a slider matches nothing
                              // itself, but its parent does.
                              for (const auto* part = &pressed; part != nullptr && part != this;
                                   part = part->getParentComponent())
                              {
                                  // Tested before the general kinds below; a combo box or button
                                  // among these three would otherwise match there and return true.
                                  if (part == &presetBar.presetTree || part == &presetBar.presetComboBox
                                      || part == &presetBar.defaultPresetButton)
                                      return false;

                                  if (part == waveform.get() || dynamic_cast<const juce::Button*> (part) != nullptr
                                      || dynamic_cast<const juce::Slider*> (part) != nullptr
                                      || dynamic_cast<const juce::ComboBox*> (part) != nullptr)
                                      return true;
                              }

                              // Reached for the editor's bare background and for parts with no
                              // control above them.
                              return false;
                          });

    actions.initialiseNewPresetSystem();
    // Even with a delay of 0 this runs from a timer, after the current call has returned, and it
    // looks up presetActions only then.
    callLater (0, [] (PluginEditor& editor) { editor.presetActions->refreshNewPresetSystem(); });
}

} // namespace fendracor
