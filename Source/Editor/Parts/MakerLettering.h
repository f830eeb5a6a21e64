#pragma once

#include <juce_graphics/juce_graphics.h>

namespace fendracor
{

/** The maker's name painted at the bottom left of the window, where it serves as the logo. Message thread. */
struct MakerLettering
{
    /** Paints the name into the bottom bar of a window of that height, and returns the area that it covers. */
    static juce::Rectangle<float> paint (juce::Graphics& g, int windowHeight);
};

} // namespace fendracor
