#pragma once

#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** What lies over a picture that changes, such as a grid and its labels, kept as the translucent pixels that it
    leaves: it is drawn once, and each new picture gets it by a blend of those pixels alone, the same as drawing it
    there would give. Message thread.
*/
class PlotOverlay
{
public:
    using Drawing = std::function<void (juce::Graphics&)>;

    /** Draws it afresh for a picture of that many pixels, which shows the area at that scale. */
    void redraw (juce::Rectangle<int> area, juce::Point<int> pixels, float scale, const Drawing& draw);

    /** Whether it was drawn for that area, pixels and scale, and has not been forgotten since. */
    bool isFor (juce::Rectangle<int> area, juce::Point<int> pixels, float scale) const;

    /** Until the next redraw it is for nothing. */
    void forget() { isDrawn = false; }

    /** Blends it onto an opaque picture of the size that it was drawn for. */
    void layOver (const juce::Image& picture) const;

private:
    struct Dot
    {
        int x, y;
        juce::PixelARGB colour;
    };

    std::vector<Dot> dots;
    juce::Rectangle<int> drawnArea;
    juce::Point<int> drawnPixels;
    float drawnScale = 1.0f;
    bool isDrawn = false;
};

} // namespace fendracor
