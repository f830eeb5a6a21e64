#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Counts how often a visible component asks to be repainted, whatever the window system makes of it. */
class RepaintCounter : public juce::CachedComponentImage
{
public:
    /** The component owns the counter. */
    static const int& attachTo (juce::Component& component)
    {
        auto* counter = new RepaintCounter();
        component.setCachedComponentImage (counter);
        counter->count = 0;
        return counter->count;
    }

private:
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}

    bool invalidateAll() override
    {
        ++count;
        return true;
    }

    int count = 0;
};

} // namespace fendracor
