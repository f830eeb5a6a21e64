/*
 * Switches between two stored parameter states and tells the window how its A and B buttons should
 * look. Each save goes through the processor and then sets that slot's flag, which decides whether
 * a later switch recalls the slot or fills it. Every change ends in changed(), so the buttons are
 * drawn from the flags and activeSlot as they then stand.
 */
#include "Editor/PresetActions/ComparisonSlots.h"

#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

const juce::Colour activeA { 0xff4a90e2 }, activeB { 0xffe24a4a }, filled { 0xff2a2a2a }, empty { 0xff1a1a1a },
    emptyText { 0xff808080 };

juce::String letterOf (ComparisonSlots::Slot slot)
{
    return slot == ComparisonSlots::Slot::a ? "A" : "B";
}

} // namespace

ComparisonSlots::ComparisonSlots (PluginProcessor& processorWithSlots) : processor (processorWithSlots) {}

void ComparisonSlots::switchTo (Slot slot)
{
    const auto switched = guarded ({ {}, "Slot " + letterOf (slot) + " switch failed - staying in current state" },
                                   [&]
                                   {
                                       // Must come before activeSlot changes, or the edits made in
                                       // the old slot would be lost. With A active and B empty, a
                                       // switch to B saves A and fills B with the same state, so
                                       // the parameters stay as they are; switching back saves B
                                       // and recalls A.
                                       save (activeSlot);
                                       activeSlot = slot;

                                       if (hasData (slot))
                                           load (slot);
                                       else
                                           save (slot);
                                   });

    if (switched)
        juce::Logger::writeToLog ("Switched to Slot " + letterOf (slot) + " successfully");

    // Runs after a failure too, so the buttons follow whatever was reached.
    changed();
}

void ComparisonSlots::copyToOtherSlot()
{
    guarded ({ "Failed to copy between slots: ", {} },
             [this]
             {
                 const auto other = isSlotAActive() ? Slot::b : Slot::a;
                 // Stores the state in force, not what the active slot last held. The active slot
                 // stays active.
                 save (other);
                 juce::Logger::writeToLog ("Copied " + letterOf (activeSlot) + " slot state to " + letterOf (other)
                                           + " slot");
             });

    changed();
}

void ComparisonSlots::saveToActiveSlot()
{
    guarded ({ "Failed to save current state to slot: ", {} },
             [this]
             {
                 save (activeSlot);
                 juce::Logger::writeToLog ("Current state saved to " + letterOf (activeSlot) + " slot");
             });

    changed();
}

void ComparisonSlots::reset()
{
    // Forgets only this object's flags; the values stored through the processor are not touched.
    activeSlot = Slot::a;
    slotAHasData = slotBHasData = false;
    changed();
}

SlotButtonLook ComparisonSlots::getButtonLook (Slot slot) const
{
    // Being active wins over being filled, so an active slot looks the same with or without data.
    if (slot == activeSlot)
        return { true, slot == Slot::a ? activeA : activeB, juce::Colours::white };

    return hasData (slot) ? SlotButtonLook { false, filled, juce::Colours::white }
                          : SlotButtonLook { false, empty, emptyText };
}

void ComparisonSlots::save (Slot slot)
{
    if (slot == Slot::a)
    {
        // The flag follows the save, so a save that throws does not mark an empty slot as filled.
        processor.saveSlotA();
        slotAHasData = true;
    }
    else
    {
        processor.saveSlotB();
        slotBHasData = true;
    }
}

void ComparisonSlots::load (Slot slot)
{
    // Does not look at the flags itself; switchTo() calls it only for a slot with data.
    if (slot == Slot::a)
        processor.loadSlotA();
    else
        processor.loadSlotB();

    // The slot keeps the REVERSE button's last state too, but the button must show the reverse mode in force.
    if (onSlotRecalled)
        onSlotRecalled ({ isParameterOn (processor.parameters, ParamID::reverse), processor.faderButtonState,
                          processor.faderIsAdvanced });
}

void ComparisonSlots::changed() const
{
    if (onSlotsChanged)
        onSlotsChanged();
}

} // namespace fendracor
