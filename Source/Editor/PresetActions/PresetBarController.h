#pragma once

#include "Editor/PresetActions/ParameterClipboard.h"
#include "Editor/PresetActions/PresetActions.h"
#include "Editor/PresetActions/PresetMenu.h"
#include "Editor/PresetActions/PresetTree.h"

namespace fendracor
{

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

    /** The newer preset controller's load, or empty while there is none. */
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
    void attachMenu (juce::ComboBox& comboBox);
    void attachTree (juce::TreeView& treeView);

    /** The A and B buttons. A switch is one undo step. */
    void switchToSlotA();
    void switchToSlotB();

    /** A control was touched: a preview ends. */
    void controlTouched() { preview.exitPreviewMode(); }

    PresetMenu* getMenu() const { return menu.get(); }
    PresetTree* getTree() const { return tree.get(); }

private:
    const PresetBarHooks hooks;
    const std::unique_ptr<PresetDialogs> ownDialogs;

    void refreshAndFillSlot();
    void presetListChanged();

public:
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

    JUCE_DECLARE_NON_COPYABLE (PresetBarController)
};

} // namespace fendracor
