#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Whether a component can be seen at all: it is showing, its window is not minimised, and no window around it is
    hidden. A host that closes a plug-in's window by hiding it hides its own window around ours, which
    juce::Component::isShowing does not notice; so displays and timers ask this before they draw. Message thread.
*/
bool isOnScreen (const juce::Component& component);

/** Repaints what of a component no opaque sibling in front of it hides. A window's peer clears and paints every area
    asked for, and whatever lies over it, so a display that redraws many times a second would otherwise have a panel
    over it copied again each time. Message thread.
*/
void repaintUncovered (juce::Component& component);

} // namespace fendracor
