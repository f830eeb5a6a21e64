#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Counts how often a visible component asks to be repainted, whatever the window system makes of it, and keeps the
    areas asked for.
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
        counter->areas.clear();
        return *counter;
    }

    static const int& attachTo (juce::Component& component) { return watch (component).count; }

    /** In the component's own coordinates. */
    const juce::RectangleList<int>& getAreas() const { return areas; }
    juce::Rectangle<int> getArea() const { return areas.getBounds(); }

private:
    explicit RepaintCounter (juce::Component& watched) : component (watched) {}

    bool invalidate (const juce::Rectangle<int>& asked) override
    {
        ++count;
        areas.add (asked);
        return true;
    }

    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }

    juce::Component& component;
    int count = 0;
    juce::RectangleList<int> areas;
};

} // namespace fendracor
