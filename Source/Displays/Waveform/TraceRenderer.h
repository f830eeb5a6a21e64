#pragma once

#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** A line from the bottom left corner to the bottom right one that never turns back, with the area under it. */
struct TraceShape
{
    static constexpr float fillAlpha = 0x4c / 255.0f;

    std::vector<juce::Point<float>> points;
    juce::Colour colour;
    float thickness;
};

/** Fills and outlines signal traces. Audio makes a line of thousands of tall zigzags, which takes several frames
    to stroke as a juce::Path. But such a line crosses each column of pixels in one piece, and drawn column by
    column it costs the same whatever the signal. Message thread.
*/
class TraceRenderer
{
public:
    /** Later shapes cover earlier ones. The area begins at the origin. */
    void paint (juce::Graphics& g, const std::vector<TraceShape>& shapes, float width, float height);

private:
    juce::Image layer;
};

} // namespace fendracor
