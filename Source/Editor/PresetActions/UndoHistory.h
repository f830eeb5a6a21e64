#pragma once

#include "Editor/PresetActions/PresetDialogs.h"
#include "Editor/PresetActions/PresetInForce.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace fendracor
{

class PluginProcessor;

/** The window's mode buttons, as a snapshot keeps them. */
struct ModeToggles
{
    bool bypassOn = false, reverseOn = false, focusOn = false, freezeOn = false, analyzerOn = false,
         sidechainOn = false;

    bool operator== (const ModeToggles&) const = default;

    /** Whether undoing to the other would show anything different. ANALYZER and SIDECHAIN only pick which side-panel
        section is open, and undo leaves the panel as it is.
    */
    bool restoresSameAs (const ModeToggles& other) const
    {
        return bypassOn == other.bypassOn && reverseOn == other.reverseOn && focusOn == other.focusOn
               && freezeOn == other.freezeOn;
    }
};

/** One state that undo can go back to. */
struct UndoRecord
{
    juce::ValueTree state; ///< A copy of the parameter state
    juce::String presetName;
    juce::int64 timestampMs = 0;
    ModeToggles toggles;
    bool faderButtonState = false, faderIsAdvanced = false;
    int detectionMode = 1, aGainMode = 0;

    /** Whether undoing to the other would change anything that undo restores. Names and times do not count. */
    bool restoresSameAs (const UndoRecord& other) const;
};

/** What the history needs of the window. Any of them may be empty. */
struct UndoHooks
{
    std::function<ModeToggles()> readModeToggles;
    std::function<void (const ModeToggles&)> showModeToggles;

    /** Shows the A-Gain mode that undo restored. Must leave the actGain parameter alone. */
    std::function<void (int mode)> showAGainMode;

    /** After a restore: the controls follow the parameters, and the active slot takes the state. */
    std::function<void()> afterRestore;
};

/** The window's undo: up to ten states, newest last, taken before each user action and shortly after changes from
    anywhere else. Undo goes back to the newest state that differs from the present one. A load, a paste or a drag is
    one step, however many parameters it moves. It starts with the state in force when it was made.
    Message thread, except parameterChanged.
*/
class UndoHistory : private juce::AudioProcessorValueTreeState::Listener, private juce::Timer
{
public:
    static constexpr size_t maxRecords = 10;
    static constexpr int debounceMs = 500;

    /** How often the debounce looks whether the last change is debounceMs old. */
    static constexpr int debounceCheckMs = 100;

    UndoHistory (PluginProcessor& processor, PresetInForce& presetInForce, PresetDialogs& dialogs, UndoHooks hooks);
    ~UndoHistory() override;

    /** Keeps the state in force. One equal to the newest record replaces it. */
    void saveUndoState();

    void performUndo();

    //== The controls' bookkeeping =====================================================================================
    /** A drag begins: the state before it is kept, and nothing more until it ends, however long it pauses. The end
        keeps the state that it reached.
    */
    void beginGesture();
    void endGesture();

    /** A control is about to change its value outside a drag. */
    void noteEdit();

    /** One user action that may move many parameters: the states before and after it are kept, nothing between. */
    class ScopedStep
    {
    public:
        explicit ScopedStep (UndoHistory& history);
        ~ScopedStep();

        ScopedStep (const ScopedStep&) = delete;
        ScopedStep& operator= (const ScopedStep&) = delete;

    private:
        UndoHistory& owner;
    };

    /** Called before a restore, for example to end a preview. */
    std::function<void()> onBeforeRestore;

    const std::vector<UndoRecord>& getHistory() const { return undoHistory; }

    /** For tests and the debounce: takes the pending snapshot now. */
    void flushPendingChange();

private:
    UndoRecord capture() const;
    void restore (const UndoRecord& record);
    bool isQuiet() const { return stepDepth > 0 || knobDragInProgress; }

    /** Any thread. Only marks the change. */
    void parameterChanged (const juce::String& id, float value) override;
    void timerCallback() override;

    PluginProcessor& processor;
    PresetInForce& inForce;
    PresetDialogs& dialogs;
    const UndoHooks hooks;

    std::vector<UndoRecord> undoHistory;
    std::atomic<int> stepDepth { 0 };
    std::atomic<bool> undoPending { false }, knobDragInProgress { false };
    std::atomic<juce::int64> lastChangeMs { 0 };

    JUCE_DECLARE_NON_COPYABLE (UndoHistory)
};

} // namespace fendracor
