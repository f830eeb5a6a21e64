#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace fendracor
{

class PluginProcessor;

/** How the A or B button looks. */
struct SlotButtonLook
{
    bool isOn;
    juce::Colour button, text;

    bool operator== (const SlotButtonLook&) const = default;
};

/** What the window shows after a slot was recalled: what is in force now. */
struct SlotRecall
{
    bool reverseOn, basicOn, advancedOn;
};

/** The window's side of the A and B slots: which one is active, and which ones this window has filled. The values
    themselves live in the processor and the preset library. Message thread.
*/
class ComparisonSlots
{
public:
    enum class Slot
    {
        a,
        b
    };

    explicit ComparisonSlots (PluginProcessor& processor);

    /** The state in force goes into the active slot; the other one is then recalled, or filled if it is still empty. */
    void switchToSlotA() { switchTo (Slot::a); }
    void switchToSlotB() { switchTo (Slot::b); }

    /** The "->" button: the state in force goes into the other slot. */
    void copyToOtherSlot();

    /** After a load, an undo or a paste. */
    void saveToActiveSlot();

    /** Slot A active and nothing filled, as when the preset bar is built. */
    void reset();

    bool isSlotAActive() const { return activeSlot == Slot::a; }
    bool hasData (Slot slot) const { return slot == Slot::a ? slotAHasData : slotBHasData; }
    SlotButtonLook getButtonLook (Slot slot) const;

    /** The buttons' looks have changed. */
    std::function<void()> onSlotsChanged;

    /** A slot was recalled; the controls must follow the parameters. */
    std::function<void (const SlotRecall&)> onSlotRecalled;

private:
    void switchTo (Slot slot);
    void save (Slot slot);
    void load (Slot slot);
    void changed() const;

    PluginProcessor& processor;
    Slot activeSlot = Slot::a;
    bool slotAHasData = false, slotBHasData = false;
};

} // namespace fendracor
