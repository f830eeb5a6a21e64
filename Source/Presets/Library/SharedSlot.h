#pragma once

#include "Presets/Snapshots.h"
#include "Support/Guard.h"

namespace fendracor
{

/** The core values of comparison slot A or B, which all instances share and no file keeps. One thread at a time. */
class SharedSlot
{
public:
    explicit SharedSlot (const juce::String& letter) : name ("Slot " + letter), type ("SLOT_" + letter) {}

    void save (const juce::ValueTree& snapshot)
    {
        if (guarded (failureOf (name + " save"), [&] { values = copyCoreKeys (type, snapshot); }))
            juce::Logger::writeToLog (name + " saved successfully");
    }

    /** Gives the target a copy. False, with the target untouched, until the slot has been saved. */
    bool load (juce::ValueTree& target) const
    {
        if (! values.isValid())
        {
            juce::Logger::writeToLog (name + " is empty");
            return false;
        }

        return guarded (failureOf (name + " load"),
                        [&]
                        {
                            target = values.createCopy();
                            juce::Logger::writeToLog (name + " loaded successfully");
                        });
    }

private:
    const juce::String name;
    const juce::Identifier type;
    juce::ValueTree values;
};

} // namespace fendracor
