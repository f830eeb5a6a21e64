#include "Editor/PresetActions/PresetBarController.h"

#include "Processor/PluginProcessor.h"

namespace fendracor
{

PresetBarController::PresetBarController (PluginProcessor& processor, std::unique_ptr<PresetDialogs> dialogs,
                                          PresetBarHooks hooksToUse)
    : hooks (std::move (hooksToUse)),
      ownDialogs (std::move (dialogs)),
      slots (processor),
      source (processor.presetManager),
      preview (source, inForce, hooks.preview),
      undo (processor, inForce, *ownDialogs,
            { hooks.readModeToggles, hooks.showModeToggles, hooks.showAGainMode, [this] { refreshAndFillSlot(); } }),
      loader (processor, source, inForce, preview, undo, slots, *ownDialogs,
              { hooks.refreshControls, hooks.loadFromController }),
      actions (processor, inForce, loader, undo, *ownDialogs),
      clipboard (processor, undo, *ownDialogs)
{
    undo.onBeforeRestore = [this] { preview.exitPreviewMode(); };
    clipboard.afterPaste = [this] { refreshAndFillSlot(); };
    actions.onPresetListChanged = [this] { presetListChanged(); };
    slots.onSlotsChanged = hooks.showSlotButtons;
    slots.onSlotRecalled = [this] (const SlotRecall& recall)
    {
        if (hooks.showSlotRecall)
            hooks.showSlotRecall (recall);

        if (hooks.refreshControls)
            hooks.refreshControls();
    };

    inForce.onChanged = [this]
    {
        if (menu != nullptr)
            menu->updateCurrentItem();
    };
}

PresetBarController::~PresetBarController()
{
    inForce.onChanged = nullptr;
    tree.reset();
    menu.reset();
}

void PresetBarController::attachMenu (juce::ComboBox& comboBox)
{
    menu = std::make_unique<PresetMenu> (
        comboBox, source.presetManager, inForce,
        PresetMenuActions { .loadFactoryPreset = [this] (const juce::String& name) { loader.loadFactoryPreset (name); },
                            .loadUserPreset = [this] (const juce::String& name) { loader.loadUserPresetFile (name); },
                            .savePreset = [this] { actions.savePreset(); },
                            .showSaveAsDialog = [this] { actions.showSaveAsDialog(); },
                            .deletePreset = [this] { actions.deletePreset(); },
                            .openPresetsFolder = [this] { actions.openPresetsFolder(); },
                            .restoreFactoryPresets = [this] { actions.restoreFactoryPresets(); } });
}

void PresetBarController::attachTree (juce::TreeView& treeView)
{
    tree = std::make_unique<PresetTree> (treeView, source.presetManager, preview,
                                         [this] (const juce::String& name, bool isFactory)
                                         {
                                             if (isFactory)
                                                 loader.loadFactoryPreset (name);
                                             else
                                                 loader.loadUserPresetFile (name);
                                         });
}

void PresetBarController::switchToSlotA()
{
    const UndoHistory::ScopedStep step (undo);
    slots.switchToSlotA();
}

void PresetBarController::switchToSlotB()
{
    const UndoHistory::ScopedStep step (undo);
    slots.switchToSlotB();
}

void PresetBarController::refreshAndFillSlot()
{
    if (hooks.refreshControls)
        hooks.refreshControls();

    slots.saveToActiveSlot();
}

void PresetBarController::presetListChanged()
{
    if (menu != nullptr)
        menu->updatePresetComboBox();

    if (tree != nullptr && tree->isShowing())
        tree->rebuild();
}

} // namespace fendracor
