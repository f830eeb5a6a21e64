#pragma once

#include "Support/DisplayOptions.h"

#include <juce_graphics/juce_graphics.h>

// The colours of the ten themes. Ask while drawing, so that a change of theme needs nothing but a repaint.
// Pure functions, for any thread.

namespace fendracor
{

struct ThemeColours
{
    juce::uint32 accent, trace;
};

/** An index that names no theme gets the default one. */
constexpr ThemeColours getThemeColours (ThemeType theme)
{
    constexpr std::array<ThemeColours, 10> themes { { { 0xffff8c00, 0xff254d70 },
                                                      { 0xffe67514, 0xff06923e },
                                                      { 0xffff6b6b, 0xff84ae92 },
                                                      { 0xffff6b9d, 0xff129990 },
                                                      { 0xffff6b35, 0xff6be3c1 },
                                                      { 0xffffeb3b, 0xffa259f7 },
                                                      { 0xff2196f3, 0xffff6f61 },
                                                      { 0xffff9800, 0xff4fc3f7 },
                                                      { 0xffeeeeee, 0xff222222 },
                                                      { 0xffa7ffeb, 0xff00594d } } };
    constexpr ThemeType fallback = 1;

    return themes[(std::size_t) (theme >= 0 && theme < (int) themes.size() ? theme : fallback)];
}

/** For the output trace and for outlines. */
inline juce::Colour getThemeAccentColour (ThemeType theme)
{
    return juce::Colour (getThemeColours (theme).accent);
}

/** For the input trace. */
inline juce::Colour getThemeTraceColour (ThemeType theme)
{
    return juce::Colour (getThemeColours (theme).trace);
}

} // namespace fendracor
