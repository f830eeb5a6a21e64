/*
 * Fills the combo box from the library's lists and turns a picked item back into a load or an
 * action. While items are added, a parallel list of choices grows by one entry per item ID, so a
 * pick is resolved by number and the stars and indents in the text play no part. A pick arrives
 * through the box's onChoice, is logged, and ends in a callback given at construction. Item 1
 * stands for the preset in force and is selected again before a choice runs.
 */
#include "Editor/PresetActions/PresetMenu.h"

#include "Presets/PresetManager.h"

namespace fendracor
{
namespace
{

// Calling an empty std::function throws std::bad_function_call, so an action that was left unset
// is skipped here.
template <typename Function, typename... Arguments>
void callIfSet (const Function& function, Arguments&&... arguments)
{
    if (function)
        function (std::forward<Arguments> (arguments)...);
}

} // namespace

PresetMenu::PresetMenu (PresetMenuBox& comboBox, const PresetManager& library, const PresetInForce& presetInForce,
                        PresetMenuActions menuActions)
    : box (comboBox), presets (library), inForce (presetInForce), actions (std::move (menuActions))
{
    box.onChoice = [this] (int itemId) { handlePresetSelection (itemId); };
    updatePresetComboBox();
}

// The handler captures this menu, so a pick after destruction would reach a dead object. The box
// is held by reference and must still exist at this point.
PresetMenu::~PresetMenu()
{
    box.onChoice = nullptr;
}

juce::String PresetMenu::currentItemText() const
{
    return "Current: " + inForce.getShownName();
}

// The choice goes in first, so the new size is the item's ID: the first item gets 1, not 0, which
// a ComboBox keeps for "nothing selected". Disabled headings take an ID too, which keeps IDs and
// choices in step.
void PresetMenu::addItem (const juce::String& text, Choice choice, bool enabled)
{
    choices.push_back (std::move (choice));
    const auto id = (int) choices.size();
    box.addItem (text, id);
    box.setItemEnabled (id, enabled);
}

void PresetMenu::updatePresetComboBox()
{
    box.clear (juce::dontSendNotification);
    choices.clear();

    const auto favourites = presets.favorites;
    const auto star = juce::String (u8"★ ");
    const auto marked = [&] (const juce::String& name) { return (favourites.contains (name) ? star : "") + name; };

    // Has to be the first item added after the clear, since currentItemId is 1.
    addItem (currentItemText(), Action::none);
    box.setSelectedId (currentItemId, juce::dontSendNotification);
    box.addSeparator();

    const auto factoryNames = presets.getFactoryPresetNames();
    addItem (juce::String (u8"🏭 Factory Presets"), Action::none, false);

    if (factoryNames.isEmpty())
        addItem ("  (No factory presets)", Action::none, false);

    for (const auto& name : factoryNames)
        addItem ("  " + name, Load { name, true });

    box.addSeparator();

    if (! favourites.isEmpty())
    {
        addItem (juce::String (u8"★ Favorites"), Action::none, false);

        // A favourite may name a preset of either kind, or none at all.
        for (const auto& name : favourites)
            addItem ("  " + star + name, Load { name, factoryNames.contains (name) });

        box.addSeparator();
    }

    const auto categories = presets.getUserCategories();

    if (categories.isEmpty() && presets.getUserPresetNames().isEmpty())
        addItem ("(No user presets)", Action::none, false);

    for (const auto& category : categories)
    {
        addItem (juce::String (u8"📁 ") + category, Action::none, false);

        // The star is in the text alone; the Load carries the bare name, which is what the loaders
        // are given.
        for (const auto& name : presets.getUserPresetNamesInCategory (category))
            addItem ("  " + marked (name), Load { name, false });
    }

    for (const auto& name : presets.getUserPresetNamesInCategory ({}))
        addItem (marked (name), Load { name, false });

    box.addSeparator();
    addItem ("Save preset", Action::save);
    addItem ("Save as...", Action::saveAs);
    addItem ("Delete preset...", Action::deletePreset);
    addItem ("Open Presets Folder", Action::openFolder);
    addItem ("Restore Factory Presets", Action::restoreFactory);
}

void PresetMenu::updateCurrentItem()
{
    // The box shows its own copy of the selected item's text, which does not follow the item.
    box.changeItemText (currentItemId, currentItemText());
    // Comes after the item's own text has changed: setText selects an item with the same text, and
    // without a match it would leave the box with no selected ID.
    box.setText (currentItemText(), juce::dontSendNotification);
}

// ID 3 gives choices[2]; zero, negative IDs and IDs past the end give Action::none.
PresetMenu::Choice PresetMenu::getChoice (int itemId) const
{
    return itemId >= 1 && itemId <= (int) choices.size() ? choices[(size_t) itemId - 1] : Choice (Action::none);
}

void PresetMenu::handlePresetSelection (int itemId)
{
    if (itemId < currentItemId)
        return;

    juce::Logger::writeToLog ("Preset selected: " + box.getItemText (box.indexOfItemId (itemId))
                              + " (ID: " + juce::String (itemId) + ")");

    if (itemId != currentItemId)
        choose (itemId);
}

// Works on a copy of the choice, so the name handed to a loader stays valid even if the callback
// rebuilds the menu and clears the list.
void PresetMenu::choose (int itemId)
{
    // The menu shows the preset in force again before the choice runs, since the choice may rebuild it.
    const auto choice = getChoice (itemId);
    box.setSelectedId (currentItemId, juce::dontSendNotification);

    if (const auto* load = std::get_if<Load> (&choice))
    {
        callIfSet (load->isFactory ? actions.loadFactoryPreset : actions.loadUserPreset, load->name);
        return;
    }

    switch (std::get<Action> (choice))
    {
        case Action::save: callIfSet (actions.savePreset); break;
        case Action::saveAs: callIfSet (actions.showSaveAsDialog); break;
        case Action::deletePreset: callIfSet (actions.deletePreset); break;
        case Action::openFolder: callIfSet (actions.openPresetsFolder); break;
        case Action::restoreFactory: callIfSet (actions.restoreFactoryPresets); break;
        case Action::none: break;
    }
}

} // namespace fendracor
