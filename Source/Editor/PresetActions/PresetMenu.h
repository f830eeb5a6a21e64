#pragma once

#include "Editor/PresetActions/PresetInForce.h"
#include "Editor/PresetActions/PresetMenuBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <variant>

namespace fendracor
{

class PresetManager;

/** What the menu's entries do. Any of them may be empty. */
struct PresetMenuActions
{
    std::function<void (const juce::String&)> loadFactoryPreset, loadUserPreset;
    std::function<void()> savePreset, showSaveAsDialog, deletePreset, openPresetsFolder, restoreFactoryPresets;
};

/** The preset bar's combo box as the preset menu: "Current: " with the preset in force, the factory presets, the
    favourites, the user presets by category, and the actions. An entry is known by its item ID, never by its text,
    and a choice acts once. Message thread.
*/
class PresetMenu
{
public:
    PresetMenu (PresetMenuBox& comboBox, const PresetManager& library, const PresetInForce& presetInForce,
                PresetMenuActions actions);
    ~PresetMenu();

    /** Takes the lists fresh from the library. */
    void updatePresetComboBox();

    /** Only the first item, after the name in force has changed. */
    void updateCurrentItem();

    /** What the item with this ID does, for tests and the handler alike. */
    struct Load
    {
        juce::String name;
        bool isFactory;
    };

    enum class Action
    {
        none,
        save,
        saveAs,
        deletePreset,
        openFolder,
        restoreFactory
    };

    using Choice = std::variant<Action, Load>;
    Choice getChoice (int itemId) const;

    /** Runs what the item does, as if the user had chosen it. */
    void choose (int itemId);

    static constexpr int currentItemId = 1;

private:
    void addItem (const juce::String& text, Choice choice, bool enabled = true);
    void handlePresetSelection (int itemId);
    juce::String currentItemText() const;

    PresetMenuBox& box;
    const PresetManager& presets;
    const PresetInForce& inForce;
    const PresetMenuActions actions;
    std::vector<Choice> choices; ///< By item ID - 1

    JUCE_DECLARE_NON_COPYABLE (PresetMenu)
};

} // namespace fendracor
