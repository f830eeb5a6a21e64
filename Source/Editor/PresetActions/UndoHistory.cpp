/*
 * Keeps a bounded stack of snapshots of the parameters, mode flags and preset name, and puts back
 * the newest one that differs from the present state. Snapshots come from direct saves, from the
 * two ends of a drag or a ScopedStep, and from the parameter listener, which only marks a change
 * for the timer to save once things have been still for debounceMs. While a drag or step is open,
 * isQuiet makes the listener ignore changes, so the moves inside it leave no records of their own.
 * A restore runs as such a step.
 */
#include "Editor/PresetActions/UndoHistory.h"

#include "Editor/PresetActions/PresetSource.h"
#include "Presets/Snapshots.h"
#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

/** What undo restores, with the values that it uses when a snapshot lacks one. */
constexpr KeyDefault extraRestoredKeys[] { { ParamID::saturation, 0.0f } };

// Restored as flags through applyFlag, not as numbers. A key added here also needs a line in
// restore and a place in the listener lists of the constructor and destructor.
constexpr const char* switchKeys[] { ParamID::reverse, ParamID::bypass };

// Differences below 0.0001 do not count, but a missing value and a stored 0 do differ, through the
// isVoid test.
bool sameValue (const juce::var& first, const juce::var& second)
{
    return std::abs (getFloatFromVar (first, 0.0f) - getFloatFromVar (second, 0.0f)) < 1.0e-4f
           && first.isVoid() == second.isVoid();
}

juce::int64 now()
{
    return juce::Time::currentTimeMillis();
}

// The detect step for a record whose own state holds none between 1 and 5. The RMS constants
// double as steps, chunkPeak maps to 2, and an unknown mode falls back to 1.
int detectStepFor (int detectionMode)
{
    switch (detectionMode)
    {
        case DetectionMode::chunkPeak: return 2;
        case DetectionMode::fastRms:
        case DetectionMode::mediumRms:
        case DetectionMode::slowRms: return detectionMode;
        default: return 1;
    }
}

} // namespace

bool UndoRecord::restoresSameAs (const UndoRecord& other) const
{
    // Flattened so that values can be looked up by parameter ID. A parameter in none of the three
    // key lists is not compared, so a change to it alone makes no new step.
    const auto mine = flattenParameterState (state), theirs = flattenParameterState (other.state);
    const auto sameKey = [&] (const char* key) { return sameValue (mine[key], theirs[key]); };

    return std::ranges::all_of (factoryPresetDefaults, [&] (auto& key) { return sameKey (key.key); })
           && std::ranges::all_of (extraRestoredKeys, [&] (auto& key) { return sameKey (key.key); })
           && std::ranges::all_of (switchKeys, sameKey) && toggles.restoresSameAs (other.toggles)
           && faderButtonState == other.faderButtonState && faderIsAdvanced == other.faderIsAdvanced
           && aGainMode == other.aGainMode;
}

UndoHistory::UndoHistory (PluginProcessor& processorToRestore, PresetInForce& presetInForce,
                          PresetDialogs& dialogsToUse, UndoHooks hooksToUse)
    : processor (processorToRestore), inForce (presetInForce), dialogs (dialogsToUse), hooks (std::move (hooksToUse))
{
    // Gives the first change something to be undone to. It calls hooks.readModeToggles during
    // construction, so that hook must already work by then.
    undoHistory.push_back (capture());

    for (const auto& key : factoryPresetDefaults)
        processor.parameters.addParameterListener (key.key, this);

    for (const auto* key : { ParamID::saturation, ParamID::reverse, ParamID::bypass })
        processor.parameters.addParameterListener (key, this);

    startTimer (debounceCheckMs);
}

// The keys must match those that the constructor registered, or a parameter would keep a pointer
// to a destroyed listener.
UndoHistory::~UndoHistory()
{
    for (const auto& key : factoryPresetDefaults)
        processor.parameters.removeParameterListener (key.key, this);

    for (const auto* key : { ParamID::saturation, ParamID::reverse, ParamID::bypass })
        processor.parameters.removeParameterListener (key, this);
}

UndoRecord UndoHistory::capture() const
{
    // copyState brings the tree up to date with the parameters before copying it, so a change made
    // a moment ago is included.
    return { .state = processor.parameters.copyState(),
             .presetName = inForce.getName(),
             .timestampMs = now(),
             .toggles = hooks.readModeToggles ? hooks.readModeToggles() : ModeToggles(),
             .faderButtonState = processor.faderButtonState,
             .faderIsAdvanced = processor.faderIsAdvanced,
             .detectionMode = processor.currentDetectionMode,
             .aGainMode = processor.saturationMode };
}

void UndoHistory::saveUndoState()
{
    guarded (failureOf ("Save undo state"),
             [this]
             {
                 auto record = capture();

                 // Replacing an equal record keeps the latest name and time without adding a step.
                 // Otherwise a full history drops its oldest: an eleventh state leaves ten.
                 if (! undoHistory.empty() && undoHistory.back().restoresSameAs (record))
                     undoHistory.pop_back();
                 else if (undoHistory.size() >= maxRecords)
                     undoHistory.erase (undoHistory.begin());

                 undoHistory.push_back (std::move (record));
                 juce::Logger::writeToLog ("Undo state saved: " + undoHistory.back().presetName);
             });
}

void UndoHistory::performUndo()
{
    const auto present = capture();

    // Records equal to the present state would undo nothing. With A, B, C kept and C in force, C
    // is dropped and B restored; with an unsaved D in force, nothing is dropped and C is restored.
    while (! undoHistory.empty() && undoHistory.back().restoresSameAs (present))
        undoHistory.pop_back();

    if (undoHistory.empty())
    {
        undoHistory.push_back (present); // What the next change will be undone to.
        juce::Logger::writeToLog ("No undo history available");
        dialogs.showNotice (PresetDialogs::Look::information, "Undo", "No previous state to undo.");
        return;
    }

    // A copy, since pop_back destroys the element. The save after the restore puts an equal state
    // back on top, so the next undo skips it and reaches the one before.
    const auto record = undoHistory.back();
    undoHistory.pop_back();

    const FailureNotice failure { PresetDialogs::Look::warning, "Undo Failed",
                                  "An error occurred while undoing: ", "An unknown error occurred while undoing." };

    guardedWithNotice (dialogs, failureOf ("Undo"), failure,
                       [&]
                       {
                           restore (record);
                           saveUndoState(); // The restored state, for the same reason as after a step
                           juce::Logger::writeToLog ("Undo successful: " + record.presetName);
                       });

    // Nothing that the restore itself moved is a change to be undone.
    undoPending = false;
}

void UndoHistory::restore (const UndoRecord& record)
{
    if (onBeforeRestore)
        onBeforeRestore();

    // Raised so that parameterChanged ignores the moves made below. The guard lowers it again even
    // if one of the calls throws.
    ++stepDepth;
    const juce::ScopeGuard quiet { [this] { --stepDepth; } };
    auto& parameters = processor.parameters;
    const auto values = flattenParameterState (record.state);

    // The mode first: showing it may reset the A-Gain knob, and the value restored below must win.
    processor.saturationMode = record.aGainMode;

    if (hooks.showAGainMode)
        hooks.showAGainMode (record.aGainMode);

    // The detect parameter is left out because its value must first pass the range test below.
    for (const auto& [key, fallback] : factoryPresetDefaults)
        if (std::string_view (key) != ParamID::detect)
            setParameterIfChanged (parameters, key, getFloatFromVar (values[key], fallback));

    applyNumbers (parameters, values, extraRestoredKeys);
    applyFlag (parameters, values, ParamID::reverse);
    applyFlag (parameters, values, ParamID::bypass);

    // A stored 3 is used as it is. A missing value reads as 0, fails the test and is replaced by
    // the step for the recorded mode, for example 2 for chunkPeak.
    auto detect = getFloatFromVar (values[ParamID::detect], 0.0f);

    if (detect < 1.0f || detect > 5.0f)
        detect = (float) detectStepFor (record.detectionMode);

    setParameterIfChanged (parameters, ParamID::detect, detect);
    processor.currentDetectionMode = record.detectionMode;

    processor.faderButtonState = record.faderButtonState;
    processor.faderIsAdvanced = record.faderIsAdvanced;

    // The two switches show what is in force, which is what the parameters now hold.
    auto toggles = record.toggles;
    toggles.reverseOn = isParameterOn (parameters, ParamID::reverse);
    toggles.bypassOn = isParameterOn (parameters, ParamID::bypass);

    if (hooks.showModeToggles)
        hooks.showModeToggles (toggles);

    processor.resetGateState();
    processor.updateHostDisplay();

    // Empty too: before the first load the window names the default preset, and so it does again.
    inForce.setName (record.presetName);

    // Last, when parameters, flags and name are all in place, and still inside the quiet step, so
    // control updates that it triggers are not marked as changes.
    if (hooks.afterRestore)
        hooks.afterRestore();
}

//== Bookkeeping =======================================================================================================
void UndoHistory::beginGesture()
{
    if (! isQuiet())
    {
        // The save on the next line already includes any change still waiting for the timer.
        undoPending = false;
        saveUndoState();
    }

    // Set even inside a step, so that the matching endGesture finds it.
    knobDragInProgress = true;
}

void UndoHistory::endGesture()
{
    // The exchange must come first: if stepDepth were tested before it, a drag ending inside a
    // step would leave the flag set and isQuiet true from then on. An end without a beginning does
    // nothing.
    if (! knobDragInProgress.exchange (false) || stepDepth > 0)
        return;

    // The state that the drag reached: a change from elsewhere after it is a step of its own.
    undoPending = false;
    saveUndoState();
}

void UndoHistory::noteEdit()
{
    if (! isQuiet())
        saveUndoState();
}

UndoHistory::ScopedStep::ScopedStep (UndoHistory& history) : owner (history)
{
    // Only the outermost step saves: two nested steps take the depth from 0 to 2 and back with one
    // save at each end.
    if (owner.stepDepth == 0)
        owner.saveUndoState();

    ++owner.stepDepth;
}

UndoHistory::ScopedStep::~ScopedStep()
{
    // The state after the step too: a control that reports its change only once it is made must find it here.
    if (--owner.stepDepth == 0)
        owner.saveUndoState();
}

void UndoHistory::parameterChanged (const juce::String&, float)
{
    if (isQuiet())
        return;

    // The time is written before the flag, so a timer that sees a fresh mark does not pair it with
    // an old time.
    lastChangeMs = now();
    undoPending = true;
}

void UndoHistory::timerCallback()
{
    // Each change restarts the wait: after changes at 0 and 300 ms, the save comes at the first
    // check from 800 ms on.
    if (undoPending && ! isQuiet() && now() - lastChangeMs >= debounceMs)
        flushPendingChange();
}

void UndoHistory::flushPendingChange()
{
    // Cleared before the save, so a change that arrives during it sets a new mark and is not lost.
    if (undoPending.exchange (false))
        saveUndoState();
}

} // namespace fendracor
