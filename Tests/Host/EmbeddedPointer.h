#pragma once

#include <juce_graphics/juce_graphics.h>

// The left mouse button on a window that another copy of JUCE owns, a plug-in's window embedded in the host's: the
// events go through the X server to that window alone, so that neither the real pointer nor the windows of other
// tests take part. Apart from the tests, since X's headers cannot meet theirs in one file. Linux and BSD.

namespace fendracor::host
{

/** The embedded window is the host window's first child. Positions are in its own coordinates. Each returns once the
    server has the event.
*/
void pressIn (void* hostWindow, juce::Point<int> position);
void dragIn (void* hostWindow, juce::Point<int> position);
void releaseIn (void* hostWindow, juce::Point<int> position);

} // namespace fendracor::host
