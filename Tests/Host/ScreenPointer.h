#pragma once

#include <juce_graphics/juce_graphics.h>

// The pointer as the X server itself moves it, for windows that another copy of JUCE owns: a plug-in's window
// embedded in the host's. The events are real ones, with the server's own times, so the test that uses them runs on
// its own. Apart from the tests, since X's headers cannot meet theirs in one file. Linux and BSD.

namespace fendracor::host
{

/** Screen coordinates. Each returns once the server has the event. */
void movePointerTo (juce::Point<int> position);

/** The left button. */
void pressPointer();
void releasePointer();

/** What the screen shows at a point, whoever drew it. */
juce::Colour colourOnScreen (juce::Point<int> position);

} // namespace fendracor::host
