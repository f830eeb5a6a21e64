/*
 * Wires the preset bar's parts to each other and to the window's hooks, and turns the bar's
 * buttons into calls on them. A load, undo or paste happens in its own part, which reports back
 * through callbacks set in the constructor so that the controls, the active slot and the menu
 * follow. The menu, the tree, the press watcher and the newer controller are made after
 * construction, so code that uses them checks for null first. Switching slots and pasting end a
 * preview before anything else, so that neither starts from previewed values.
 */
#include "Editor/PresetActions/PresetBarController.h"

#include "Presets/Controller/NewPresetController.h"
#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"

namespace fendracor
{

/** Hears every press in the window. A component hears its own press first, but buttons act on the release and the
    waveform's points on the drag, so what the history keeps here is the state before the change.
*/
class PresetBarController::PressWatcher : private juce::MouseListener
{
public:
    PressWatcher (PresetBarController& ownerToTell, juce::Component& windowToWatch,
                  std::function<bool (const juce::Component&)> isControlToUse)
        : owner (ownerToTell), window (&windowToWatch), isControl (std::move (isControlToUse))
    {
        // True takes in nested children as well; without it only presses on the window's own
        // surface would be heard.
        window->addMouseListener (this, true);
    }

    ~PressWatcher() override
    {
        // The pointer is null if the window was deleted first, and there is then no listener to
        // remove.
        if (window != nullptr)
            window->removeMouseListener (this);
    }

    // Without a predicate no press ends a preview, though presses still reach the history.
    bool endsPreview (const juce::Component& component) const { return isControl && isControl (component); }

private:
    void mouseDown (const juce::MouseEvent& event) override
    {
        // The child that was clicked, not the window that listens, is what the predicate has to
        // judge.
        if (event.originalComponent != nullptr)
            owner.pressed (*event.originalComponent);
    }

    PresetBarController& owner;
    juce::Component::SafePointer<juce::Component> window;
    const std::function<bool (const juce::Component&)> isControl;
};

// The parts are made in the order the class declares them, because later ones take references to
// earlier ones. The dialogs must not be null, as they are dereferenced here. The lambdas use
// members made later, such as menu, so they may run only once construction has finished.
PresetBarController::PresetBarController (PluginProcessor& processorToUse, std::unique_ptr<PresetDialogs> dialogs,
                                          PresetBarHooks hooksToUse)
    : processor (processorToUse),
      hooks (std::move (hooksToUse)),
      ownDialogs (std::move (dialogs)),
      inForce (processor.presetInForceName),
      slots (processor),
      source (processor.presetManager),
      preview (source, inForce, hooks.preview),
      undo (processor, inForce, *ownDialogs,
            { hooks.readModeToggles, hooks.showModeToggles, hooks.showAGainMode,
              [this]
              {
                  refreshAndFillSlot();
                  rebuildMenu();
              } }),
      loader (processor, source, inForce, preview, undo, slots, *ownDialogs,
              { hooks.refreshControls, [this] (const juce::String& name) { return loadFromController (name); },
                [this] { rebuildMenu(); } }),
      actions (processor, inForce, loader, undo, *ownDialogs),
      clipboard (processor, undo, *ownDialogs)
{
    // The preview ends before the restore, so that ending it cannot disturb the restored values.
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
    // Cleared first, so that a name change during teardown cannot reach a menu that is going. The
    // helpers below then go before the parts they refer to.
    inForce.onChanged = nullptr;
    pressWatcher.reset();
    newPresetController.reset();
    tree.reset();
    menu.reset();
}

void PresetBarController::attachMenu (PresetMenuBox& comboBox)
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
                                         [this] (const juce::String& name, bool isFactory) {
                                             // The tree gets the load's result. For a factory
                                             // preset, true can also mean that the default preset
                                             // was loaded in its place.
                                             return isFactory ? loader.loadFactoryPreset (name)
                                                              : loader.loadUserPresetFile (name);
                                         });
}

void PresetBarController::switchToSlotA()
{
    preview.exitPreviewMode();
    // Opened after the preview has ended, so that ending it is not part of the step, and closed on
    // return, after the slot has switched.
    const UndoHistory::ScopedStep step (undo);
    slots.switchToSlotA();
}

void PresetBarController::switchToSlotB()
{
    preview.exitPreviewMode();
    const UndoHistory::ScopedStep step (undo);
    slots.switchToSlotB();
}

void PresetBarController::pasteParameters()
{
    preview.exitPreviewMode();
    clipboard.pasteParameters();
}

void PresetBarController::watchPresses (juce::Component& window, std::function<bool (const juce::Component&)> isControl)
{
    pressWatcher = std::make_unique<PressWatcher> (*this, window, std::move (isControl));
}

void PresetBarController::pressed (const juce::Component& component)
{
    // The preview ends before the history takes note, so that the state kept is not a previewed
    // one.
    if (pressWatcher != nullptr && pressWatcher->endsPreview (component))
        preview.exitPreviewMode();

    undo.noteEdit();
}

// The controller is built in a local and kept only once initialize() has returned. If anything
// throws, newPresetController stays null, and loadFromController() answers false unless the window
// supplies its own hook.
void PresetBarController::initialiseNewPresetSystem()
{
    guarded ({ "Failed to initialize new preset system: ", {} },
             [this]
             {
                 newPresetController.reset();
                 auto controller = std::make_unique<NewPresetController> (processor.parameters);
                 // Set before initialize(), so that a load made during it would be reported too.
                 controller->onPresetLoaded = [this] (const juce::String& name) { loader.controllerLoaded (name); };
                 controller->initialize();
                 controller->initialised = true;
                 newPresetController = std::move (controller);
                 juce::Logger::writeToLog ("New preset system initialized successfully");
             });
}

void PresetBarController::refreshNewPresetSystem()
{
    if (newPresetController != nullptr)
        newPresetController->refresh();
}

bool PresetBarController::loadFromController (const juce::String& name)
{
    // The window's hook takes the controller's place entirely: if it answers false, the controller
    // is not asked.
    if (hooks.loadFromController)
        return hooks.loadFromController (name);

    return newPresetController != nullptr && newPresetController->loadPreset (name);
}

// Runs after an undo or a paste. Saving to the active slot keeps it in line with the values now in
// force.
void PresetBarController::refreshAndFillSlot()
{
    if (hooks.refreshControls)
        hooks.refreshControls();

    slots.saveToActiveSlot();
}

void PresetBarController::rebuildMenu()
{
    if (menu != nullptr)
        menu->updatePresetComboBox();
}

void PresetBarController::presetListChanged()
{
    rebuildMenu();

    // Only a tree on screen is rebuilt; the menu is rebuilt either way.
    if (tree != nullptr && tree->isShowing())
        tree->rebuild();
}

} // namespace fendracor
