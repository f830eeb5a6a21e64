#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Whether a component can be seen at all: it is showing, its window is not minimised, and no window around it is
    hidden. A host that closes a plug-in's window by hiding it hides its own window around ours, which
    juce::Component::isShowing does not notice; so displays and timers ask this before they draw. Message thread.
*/
bool isOnScreen (const juce::Component& component);

} // namespace fendracor
