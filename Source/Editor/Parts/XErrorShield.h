#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Keeps the X errors of the plug-in's own connection to the X server away from the host. Xlib has one error handler
    for the whole process, and a plug-in's JUCE leaves it to the host: an error that JUCE's window code runs into,
    such as asking about a host window that the host is destroying at that moment, then reaches the host's handler,
    and some hosts exit on it. Once shielded, such errors are counted and dropped, as a JUCE program of its own
    drops them; every other connection's errors still go to the handler that was there before. The shield stays
    until JUCE shuts down, since errors of the last requests arrive after a window has gone, and it then hands the
    host its own handler back. A host, a toolkit or another plug-in may set a handler over it later, so each call
    puts the shield back in front of whatever replaced it, and passes other connections' errors on to that one.
    Elsewhere than on X11 it does nothing. Message thread.
*/
void shieldHostFromOurXErrors();

/** How many errors of our own connection the shield has dropped so far. Any thread. */
int countXErrorsDropped();

} // namespace fendracor
