/*
 * Turns off keyboard focus for some controls, and returns the keys to a text field that lost them
 * without a focus-lost call. Presses, releases and double-clicks in the window run
 * watchFocusedField(), which listens to the focused field and posts giveKeysBack(); that one acts
 * only if no loss was reported meanwhile.
 */
#include "Displays/KeyboardFocus.h"

namespace fendracor
{

void keepKeyboardFocusOffControls (juce::Component& root)
{
    for (auto* child : root.getChildren())
    {
        if (dynamic_cast<juce::Button*> (child) != nullptr || dynamic_cast<juce::ComboBox*> (child) != nullptr
            || dynamic_cast<juce::TreeView*> (child) != nullptr)
            child->setWantsKeyboardFocus (false);

        keepKeyboardFocusOffControls (*child);
    }
}

FieldFocus::FieldFocus (juce::Component& windowToWatch) : window (windowToWatch)
{
    // True asks for the events of nested children too, since the click that opens a field lands on
    // a child.
    window.addMouseListener (this, true);
}

FieldFocus::~FieldFocus()
{
    window.removeMouseListener (this);
    stopWatching();
}

void FieldFocus::stopWatching()
{
    if (auto* watched = field.getComponent())
        watched->removeListener (this);

    field = nullptr;
}

void FieldFocus::watchFocusedField()
{
    auto* focused = dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent());

    // The cast also gives null when nothing has the focus; fields of other windows are left alone.
    if (focused == nullptr || ! window.isParentOf (focused))
        return;

    if (focused != field.getComponent())
    {
        stopWatching();
        field = focused;
        focused->addListener (this);
    }

    // Cleared at each click, so that only a loss after it counts.
    fieldHasLostKeys = false;

    // Posted, so that it runs after the window has handled the events that came with the click.
    juce::MessageManager::callAsync (
        [self = juce::WeakReference<FieldFocus> (this)]
        {
            if (self != nullptr)
                self->giveKeysBack();
        });
}

void FieldFocus::giveKeysBack()
{
    auto* watched = field.getComponent();

    if (watched == nullptr || fieldHasLostKeys || ! watched->isShowing() || watched->hasKeyboardFocus (false))
        return;

    juce::Logger::writeToLog ("FieldFocus - the window handed the keys elsewhere; they go back to the open field");
    watched->grabKeyboardFocus();
}

} // namespace fendracor
