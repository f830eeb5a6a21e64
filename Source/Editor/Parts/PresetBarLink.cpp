/*
 * Joins the preset controller to one editor in both directions. The hooks carry what the
 * controller does to the knobs, the buttons and the waveform; the click, key, gesture and press
 * handlers carry what the user does to the controller. The order matters: the hooks are filled
 * before the controller is made from them, the slots are made known to their hook next, and the
 * preset system starts once everything is wired. A preview changes only what the controls show,
 * and ending it reads the parameters again, with one table of knobs serving both steps.
 */
#include "Editor/Parts/PresetBarLink.h"

#include "Editor/Parts/ButtonColours.h"
#include "Editor/PresetActions/SimulatedFaderTrace.h"
#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

constexpr juce::uint32 reverseOrange = 0xffffa500, reverseGrey = 0xff555555, white = 0xffffffff;

/** The knobs that show a preview, with their parameters. */
constexpr struct
{
    KnobRow::Id knob;
    // endPreview() reads the live value through this ID, also for the two gains that have no
    // preview value.
    const char* parameter;
    float PreviewValues::*value; ///< Empty for a gain that no preset holds: the knob keeps its own value
    bool marked;                 ///< With the preview colour, mark and value text
} previewedKnobs[] {
    { KnobRow::threshold, ParamID::threshold, &PreviewValues::threshold, true },
    { KnobRow::range, ParamID::range, &PreviewValues::range, true },
    { KnobRow::attack, ParamID::attack, &PreviewValues::attack, true },
    { KnobRow::hold, ParamID::hold, &PreviewValues::hold, true },
    { KnobRow::release, ParamID::release, &PreviewValues::release, true },
    { KnobRow::curve, ParamID::curve, &PreviewValues::curve, true },
    { KnobRow::knee, ParamID::knee, &PreviewValues::knee, true },
    { KnobRow::hysteresis, ParamID::hysteresis, &PreviewValues::hysteresis, true },
    { KnobRow::accent, ParamID::accent, &PreviewValues::accent, false },
    { KnobRow::aGain, ParamID::actGain, &PreviewValues::actGain, false },
    { KnobRow::inputGain, ParamID::inputGain, nullptr, true },
    { KnobRow::outputGain, ParamID::outputGain, nullptr, true },
};

// Gives the off and on states the same colours, so the look passed in decides how the button
// appears, whatever its toggle state.
void showSlotLook (juce::TextButton& button, const SlotButtonLook& look)
{
    // No notification is sent, so showing a slot does not count as pressing its button.
    button.setToggleState (look.isOn, juce::dontSendNotification);

    for (const auto id : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId })
        button.setColour (id, look.button);

    for (const auto id : { juce::TextButton::textColourOffId, juce::TextButton::textColourOnId })
        button.setColour (id, look.text);

    button.repaint();
}

} // namespace

// The handlers set here keep plain references to the controller and the parts. The caller owns the
// controller and must keep it alive for as long as a button, key, knob or press can still call one
// of them.
std::unique_ptr<PresetBarController> connectPresetBar (const PresetBarParts& parts)
{
    // These names are references, so a lambda that captures them refers to the part itself, not to
    // a local of this call, and stays valid after the return while the part lives.
    auto& processor = parts.processor;
    auto& waveform = parts.waveform;
    auto& modeButtons = parts.modeButtons;
    auto& knobRow = parts.knobRow;
    auto& presetBar = parts.presetBar;
    auto& dialogs = parts.dialogs;
    auto& keyCommands = parts.keyCommands;
    PresetBarHooks hooks;

    // Captures the struct by value: the references in it still name the same parts, and
    // followProcessor is copied, so the caller's struct need not outlive this call.
    const auto refreshControls = [parts]
    {
        // Comes first because the knee value logged below is read from the knob, not from the
        // parameter.
        parts.followProcessor();
        parts.modeButtons.showAdvanced (parts.processor.faderButtonState);
        parts.knobRow.setAdvancedControlsEnabled (parts.processor.faderIsAdvanced);
        parts.readouts.updateReadouts();
        parts.modes.updateGateGraph();
        juce::Logger::writeToLog ("updateUIFromParametersComplete: Knee knob set to "
                                  + juce::String (parts.knobRow.getKnob (KnobRow::knee).getValue()));

        // The fader trace and, in focus mode, its points follow the gate in force: a preview may have left its own.
        // A trace that fails leaves the rest of a load, an undo or a paste standing.
        guarded ({ {}, "Failed to update fader graph from parameters" },
                 [&]
                 {
                     // Read once, so that the trace, the control points and the log line describe
                     // the same gate even if a parameter changes in between.
                     const auto gate = GateShape::from (parts.processor.parameters);
                     parts.waveform.applyPreviewFaderTrace (simulateFaderTrace (gate));
                     parts.waveform.setControlPointsFromParameters (gate.thresholdDb, gate.rangeDb, gate.attackMs,
                                                                    gate.holdMs, gate.releaseMs, gate.curve);
                     parts.waveform.markDirty();
                     juce::Logger::writeToLog ("Fader graph updated from parameters: " + describeFaderTrace (gate));
                 });
    };
    // The local is kept too, because endPreview() finishes with the same refresh.
    hooks.refreshControls = refreshControls;

    // REVERSE as in force: during a preview the button shows the previewed preset's.
    hooks.readModeToggles = [&processor, &modeButtons, &waveform]
    {
        auto& buttons = modeButtons;
        return ModeToggles { buttons.bypassButton.getToggleState(),
                             isParameterOn (processor.parameters, ParamID::reverse),
                             waveform.focusMode,
                             false,
                             buttons.analyzerButton.getToggleState(),
                             buttons.sidechainButton.getToggleState() };
    };

    hooks.showModeToggles = [&modes = parts.modes, &waveform] (const ModeToggles& toggles)
    {
        // toggleFocusMode() flips the state, so it may run only when the two differ. The other
        // toggles are not applied here.
        if (toggles.focusOn != waveform.focusMode)
            modes.toggleFocusMode();
    };

    hooks.showAGainMode = [&knobRow] (int mode) { knobRow.aGainMode.showMode (mode); };

    // The knobs are set without notifying their listeners. The parameters have to keep the live
    // values meanwhile, since endPreview() takes them back from there.
    hooks.preview.showPreview = [&processor, &knobRow] (const PreviewValues& values)
    {
        for (const auto& [id, parameterID, value, marked] : previewedKnobs)
        {
            auto& knob = knobRow.getKnob (id);
            knob.previewActive = true;

            // Input and output gain have a null pointer here: their knobs stay where they are, but
            // still get the preview mark and value below.
            if (value != nullptr)
            {
                // As the parameter would hold it after a load: a preset may hold a value outside its range.
                const auto* parameter = processor.parameters.getParameter (parameterID);
                // If the parameter is not found, the preset's value is shown as it stands.
                knob.setValue (parameter != nullptr ? limitToRange (*parameter, values.*value) : values.*value,
                               juce::dontSendNotification);
            }

            if (marked)
            {
                knob.previewColour = juce::Colour (0xff4a90e2);
                // Taken from the knob after setValue(), so the text agrees with the position
                // shown, including any limiting to the range.
                knob.setPreviewValue ((float) knob.getValue());
                knob.showPreviewTick = true;
            }

            // JUCE ignores setValue() when the value is unchanged, so a new mark or colour needs
            // its own repaint.
            knob.repaint();
        }

        // The detection switch is not in the table, so it is set here by hand and brought back by
        // syncDetectionSwitch() at the end of the preview.
        knobRow.detectionSwitch.setValue (values.detect, juce::dontSendNotification);

        std::array<float, 8> marks {}; // The table begins with the eight knobs of the gate's shape
        // All eight are marked rows, so each was given its preview value in the loop above. A row
        // added to the table must go after them, or the log would take in the wrong knobs.
        std::ranges::transform (std::span (previewedKnobs).first (marks.size()), marks.begin(),
                                [&] (const auto& entry) { return (float) knobRow.getKnob (entry.knob).previewValue; });
        juce::Logger::writeToLog ("Set preview values - " + describeGateKnobs (marks));
    };

    hooks.preview.endPreview = [&processor, &knobRow, refreshControls]
    {
        for (const auto& [id, parameter, value, marked] : previewedKnobs)
        {
            auto& knob = knobRow.getKnob (id);
            // Cleared on every row, marked or not, which spares a second test of the flag.
            knob.previewActive = knob.showPreviewTick = false;
            knob.previewColour = juce::Colours::transparentBlack;
            knob.setValue (getParameterValue (processor.parameters, parameter), juce::dontSendNotification);
            knob.repaint();
        }

        knobRow.syncDetectionSwitch();
        refreshControls();
    };

    hooks.preview.showPreviewValueTexts = [&knobRow] (bool on)
    {
        // Only marked knobs were given a preview value by showPreview(), so only they can switch
        // to its text.
        for (const auto& [id, parameter, value, marked] : previewedKnobs)
            if (marked)
                knobRow.getKnob (id).setShowPreviewValue (on);
    };

    hooks.preview.showReverseLook = [&processor, &modeButtons] (ReverseLook look)
    {
        auto& button = modeButtons.reverseButton;

        if (look == ReverseLook::live)
        {
            // Read from the parameter rather than the button, whose toggle state may still be that
            // of the previewed preset.
            const auto live = isParameterOn (processor.parameters, ParamID::reverse);
            button.setToggleState (live, juce::dontSendNotification);
            modeButtons.updateReverseButtonColours (live);
            return;
        }

        // A preview keeps REVERSE grey with white text, on or off; only the blink lights it, in orange.
        if (look == ReverseLook::on || look == ReverseLook::off)
        {
            button.setToggleState (look == ReverseLook::on, juce::dontSendNotification);
            setButtonColours (button, reverseGrey, reverseGrey, white, white);
        }
        else
        {
            // The blink changes only the background. Toggle state and text colour stay as the on
            // or off look left them, and both background colours are set because the button may be
            // in either state.
            const juce::Colour colour (look == ReverseLook::orange ? reverseOrange : reverseGrey);
            button.setColour (juce::TextButton::buttonColourId, colour);
            button.setColour (juce::TextButton::buttonOnColourId, colour);
        }

        button.repaint();
    };

    hooks.preview.showFaderTrace = [&waveform] (const std::vector<float>& gains)
    { waveform.applyPreviewFaderTrace (gains); };

    // The controller that shows its slots is made with these hooks.
    auto slots = std::make_shared<ComparisonSlots*> (nullptr);
    hooks.showSlotButtons = [&presetBar, slots]
    {
        // The pointer is null until the controller exists, so a call made while it is being
        // constructed shows nothing. Every copy of this hook shares the one pointer and sees it
        // once it is filled in.
        if (*slots == nullptr)
            return;

        showSlotLook (presetBar.slotAButton, (*slots)->getButtonLook (ComparisonSlots::Slot::a));
        showSlotLook (presetBar.slotBButton, (*slots)->getButtonLook (ComparisonSlots::Slot::b));
    };

    hooks.showSlotRecall = [&modeButtons] (const SlotRecall& recall)
    {
        // The state comes from the recall itself, not from the parameter, and is set without
        // triggering the button.
        modeButtons.reverseButton.setToggleState (recall.reverseOn, juce::dontSendNotification);
        modeButtons.updateReverseButtonColours (recall.reverseOn);
        modeButtons.showAdvanced (recall.basicOn);
    };

    auto presetDialogs = std::make_unique<WindowPresetDialogs> (
        parts.editor,
        [&dialogs] (const juce::String& title, const juce::String& message)
        { dialogs.showMessageDialogAsync (title, message, {}); },
        [&dialogs] (const juce::String& title, const juce::String& message, const juce::String& confirm,
                    const juce::String& cancel, std::function<void (bool)> onResult)
        { dialogs.showConfirmationDialogAsync (title, message, confirm, cancel, std::move (onResult)); });

    auto controller = std::make_unique<PresetBarController> (processor, std::move (presetDialogs), hooks);
    // Returning the unique_ptr moves only the pointer, so this reference, held by the handlers
    // below, stays good.
    auto& actions = *controller;
    *slots = &actions.slots;
    actions.attachMenu (presetBar.presetComboBox);
    actions.attachTree (presetBar.presetTree);
    // Runs after the slot pointer is filled in, so a request to show the slot buttons finds the
    // slots.
    actions.slots.reset();

    presetBar.undoButton.onClick = [&actions] { actions.undo.performUndo(); };
    presetBar.slotAButton.onClick = [&actions] { actions.switchToSlotA(); };
    presetBar.slotBButton.onClick = [&actions] { actions.switchToSlotB(); };
    presetBar.copySlotButton.onClick = [&actions] { actions.slots.copyToOtherSlot(); };
    presetBar.previousPresetButton.onClick = [&actions] { actions.actions.loadPreviousPreset(); };
    presetBar.nextPresetButton.onClick = [&actions] { actions.actions.loadNextPreset(); };
    presetBar.savePresetButton.onClick = [&actions] { actions.actions.savePreset(); };
    presetBar.deletePresetButton.onClick = [&actions] { actions.actions.deletePreset(); };
    // The tree is asked for at each click, not kept here, and has to exist by then.
    presetBar.defaultPresetButton.onClick = [&actions] { actions.getTree()->toggle(); };

    // Undo and the preset steps make the same calls as their buttons, so key and click act alike.
    // Copy and paste of parameters are wired to keys only.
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
    // The history hears the start and the end of each drag, from the knobs here and from the
    // points of the waveform below.
    knobRow.onGestureStart = [&actions] { actions.undo.beginGesture(); };
    knobRow.onGestureEnd = [&actions] { actions.undo.endGesture(); };
    waveform.onPointDragStart = [&actions] { actions.undo.beginGesture(); };
    waveform.onPointDragEnd = [&actions] { actions.undo.endGesture(); };

    // Every press does the same, before a button or a point of the waveform acts on it. The tree and the menu are
    // where a preview is chosen, so pressing them keeps it.
    actions.watchPresses (parts.editor,
                          [&editor = parts.editor, &presetBar, &waveform] (const juce::Component& pressed)
                          {
                              // Climbs from the pressed component towards the editor, because a
                              // press often lands on an inner child: one on the text label inside
                              // the preset menu reaches presetComboBox one step up.
                              for (const auto* part = &pressed; part != nullptr && part != &editor;
                                   part = part->getParentComponent())
                              {
                                  // Has to be tested first: the menu is also a ComboBox and
                                  // Default is also a Button, so the next test would return true
                                  // for them and end the preview.
                                  if (part == &presetBar.presetTree || part == &presetBar.presetComboBox
                                      || part == &presetBar.defaultPresetButton)
                                      return false;

                                  if (part == &waveform || dynamic_cast<const juce::Button*> (part) != nullptr
                                      || dynamic_cast<const juce::Slider*> (part) != nullptr
                                      || dynamic_cast<const juce::ComboBox*> (part) != nullptr)
                                      return true;
                              }

                              // Reached when nothing on the way up is a control, as for a press on
                              // the bare background; the preview then stays.
                              return false;
                          });

    // Comes last, when the hooks, the menu, the tree and the handlers are all in place for
    // whatever it calls.
    actions.initialiseNewPresetSystem();
    return controller;
}

} // namespace fendracor
