#pragma once

#include "Editor/PresetActions/ParameterClipboard.h"
#include "Editor/PresetActions/PresetActions.h"
#include "Editor/PresetActions/PresetMenu.h"
#include "Editor/PresetActions/PresetTree.h"

namespace fendracor
{

class NewPresetController;

/** What the preset bar's behaviour needs of the window. Any of them may be empty. */
struct PresetBarHooks
{
    /** The controls, readouts, gate graph and fader trace follow the parameters. */
    std::function<void()> refreshControls;

    std::function<ModeToggles()> readModeToggles;
    std::function<void (const ModeToggles&)> showModeToggles;

    /** Shows an A-Gain mode; must leave the actGain parameter alone. */
    std::function<void (int mode)> showAGainMode;

    PreviewHooks preview;

    /** The A and B buttons' looks have changed. */
    std::function<void()> showSlotButtons;

    /** A slot was recalled: REVERSE and BASIC show what is in force. */
    std::function<void (const SlotRecall&)> showSlotRecall;

    /** Asked only for a name that the library cannot find. Empty: the controller made by
        initialiseNewPresetSystem() is asked, once there is one. */
    std::function<bool (const juce::String&)> loadFromController;
};

/** Everything behind the preset bar, wired together: presets, preview, undo, copy and paste, and the A and B slots.
    The window holds one, declared after the widgets that it attaches to, and forwards its buttons and keys to the
    parts. Message thread.
*/
class PresetBarController
{
public:
    PresetBarController (PluginProcessor& processor, std::unique_ptr<PresetDialogs> dialogs, PresetBarHooks hooks);
    ~PresetBarController();

    /** The widgets of the preset bar, once the window has built them. */
    void attachMenu (PresetMenuBox& comboBox);
    void attachTree (juce::TreeView& treeView);

    /** The A and B buttons. A switch ends a preview and is one undo step. */
    void switchToSlotA();
    void switchToSlotB();

    /** Ctrl+V: a preview ends first, so that the controls show what is pasted. */
    void pasteParameters();

    /** A control was touched: a preview ends. */
    void controlTouched() { preview.exitPreviewMode(); }

    /** Watches every press in the window: the history keeps the state in force, so that whatever the press goes on
        to change is one undo step of its own, and a press on a component for which `isControl` answers true ends a
        preview. Buttons act on the release and the waveform's points on the drag, so both come after this.
    */
    void watchPresses (juce::Component& window, std::function<bool (const juce::Component&)> isControl);

    /** Makes the newer preset controller and reads its store. Without it, or if it cannot be made, the window's own
        saves and loads work as before.
    */
    void initialiseNewPresetSystem();
    void refreshNewPresetSystem();
    NewPresetController* getNewPresetController() const { return newPresetController.get(); }

    PresetMenu* getMenu() const { return menu.get(); }
    PresetTree* getTree() const { return tree.get(); }

private:
    PluginProcessor& processor;
    const PresetBarHooks hooks;
    const std::unique_ptr<PresetDialogs> ownDialogs;

    void refreshAndFillSlot();

    /** The menu takes the library's lists afresh: after every load, load attempt and undo, as after a change of
        the list, so that a preset file added to the folder meanwhile is offered too.
    */
    void rebuildMenu();
    void presetListChanged();
    void pressed (const juce::Component& component);
    bool loadFromController (const juce::String& name);

    class PressWatcher;

public:
    // The parts, in the order they are made: each works with those above it.
    PresetInForce inForce;
    ComparisonSlots slots;
    PresetSource source;
    PresetPreview preview;
    UndoHistory undo;
    PresetLoader loader;
    PresetActions actions;
    ParameterClipboard clipboard;

private:
    std::unique_ptr<PresetMenu> menu;
    std::unique_ptr<PresetTree> tree;
    std::unique_ptr<PressWatcher> pressWatcher;
    std::unique_ptr<NewPresetController> newPresetController;

    JUCE_DECLARE_NON_COPYABLE (PresetBarController)
};

} // namespace fendracor
