#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Counts how often a visible component asks to be repainted, whatever the window system makes of it, and keeps the
    smallest rectangle that holds every area asked for.
*/
class RepaintCounter : public juce::CachedComponentImage
{
public:
    /** The component owns the counter. */
    static const RepaintCounter& watch (juce::Component& component)
    {
        auto* counter = new RepaintCounter (component);
        component.setCachedComponentImage (counter);
        counter->count = 0;
        counter->area = {};
        return *counter;
    }

    static const int& attachTo (juce::Component& component) { return watch (component).count; }

    int getCount() const { return count; }

    /** In the component's own coordinates. */
    juce::Rectangle<int> getArea() const { return area; }

private:
    explicit RepaintCounter (juce::Component& watched) : component (watched) {}

    bool invalidate (const juce::Rectangle<int>& asked) override
    {
        ++count;
        area = area.isEmpty() ? asked : area.getUnion (asked);
        return true;
    }

    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }

    juce::Component& component;
    int count = 0;
    juce::Rectangle<int> area;
};

} // namespace fendracor
