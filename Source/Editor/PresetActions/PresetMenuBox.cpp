#include "Editor/PresetActions/PresetMenuBox.h"

namespace fendracor
{

PresetMenuBox::PresetMenuBox()
{
    setWantsKeyboardFocus (false);
}

void PresetMenuBox::pickItem (int itemId)
{
    juce::NullCheckedInvocation::invoke (onChoice, itemId);
}

void PresetMenuBox::showPopup()
{
    // The box's own popup, but for where its result goes: the box would select the entry and announce it as it
    // announces any change of its selection.
    auto menu = *getRootMenu();

    for (juce::PopupMenu::MenuItemIterator entries (menu, true); entries.next();)
        if (auto& entry = entries.getItem(); entry.itemID != 0)
            entry.isTicked = entry.itemID == getSelectedId();

    auto* text = getChildren().isEmpty() ? nullptr : dynamic_cast<juce::Label*> (getChildren().getFirst());
    const auto options = text != nullptr ? getLookAndFeel().getOptionsForComboBoxPopupMenu (*this, *text)
                                         : juce::PopupMenu::Options().withTargetComponent (this);

    menu.setLookAndFeel (&getLookAndFeel());
    menu.showMenuAsync (options,
                        [box = SafePointer (this)] (int itemId)
                        {
                            if (box == nullptr)
                                return;

                            box->hidePopup();

                            if (itemId != 0)
                                box->pickItem (itemId);
                        });
}

} // namespace fendracor
