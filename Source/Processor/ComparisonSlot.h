#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace fendracor
{

class PluginProcessor;

/** Slot A or B of one instance. The core values go to the preset library, where all instances share them; what
    belongs to this instance alone stays here. Message thread.
*/
class ComparisonSlot
{
public:
    enum class Letter
    {
        a,
        b
    };

    ComparisonSlot (PluginProcessor& owner, Letter letter);

    void save();

    /** Changes nothing while no instance has saved the slot. */
    void load();

private:
    struct SlotExtras
    {
        int waveformTimeWindow = 500;
        bool bypassOn = false;
        bool envButtonState = true, faderButtonState = false, faderIsAdvanced = false;
    };

    void capture();
    void restore();
    void restoreExtras();
    void logValue (const juce::String& what, const juce::var& value) const;

    PluginProcessor& processor;
    const bool isSlotA;
    const juce::String name;
    SlotExtras extras;
};

} // namespace fendracor
