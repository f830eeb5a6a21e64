// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Editor/Parts/XErrorShield.h"

#include <algorithm>
#include <array>

namespace fendracor
{
namespace
{

std::atomic<int> numDropped { 0 };

#if JUCE_LINUX || JUCE_BSD
std::atomic<::Display*> shieldedDisplay { nullptr };

/** The handlers that the shield has been put in front of, the latest last. A host, a toolkit's error trap or another
    plug-in may set a handler over ours; each time an editor opens the shield goes back in front and remembers the one
    it found there. Kept after shut-down, since a handler set over ours may still call ours in turn.
*/
std::array<XErrorHandler, 8> handlersBehind {};
size_t numBehind = 0;

/** How deep the current error has gone into the handlers behind: one that called ours again gets the one before it,
    so that a handler which chains to the shield that it replaced does not send an error round for ever.
*/
thread_local size_t depth = 0;

int handleError (::Display* display, XErrorEvent* event)
{
    if (display != nullptr && display == shieldedDisplay.load())
    {
        // Xlib holds the display here, so nothing but the log may be done; and rare as they are, each is told.
        ++numDropped;
        juce::Logger::writeToLog ("XErrorShield - dropped an X error of JUCE's own display: error "
                                  + juce::String ((int) event->error_code) + ", request "
                                  + juce::String ((int) event->request_code));
        return 0;
    }

    if (depth >= numBehind)
        return 0;

    const auto next = handlersBehind[numBehind - 1 - depth];
    const juce::ScopedValueSetter deeper (depth, depth + 1);
    return next != nullptr ? next (display, event) : 0;
}

/** Makes the shield the process's handler, and remembers whichever it replaces, unless that is the shield itself or
    the last one remembered already.
*/
void putShieldInFront()
{
    const auto found = juce::X11Symbols::getInstance()->xSetErrorHandler (handleError);

    if (found == handleError || found == nullptr || (numBehind > 0 && handlersBehind[numBehind - 1] == found))
        return;

    if (numBehind == handlersBehind.size())
        std::shift_left (handlersBehind.begin(), handlersBehind.end(), 1);
    else
        ++numBehind;

    handlersBehind[numBehind - 1] = found;
}

/** Lives as long as JUCE's connection: it is made after it, so JUCE deletes it first at shut-down. */
class Shield : public juce::DeletedAtShutdown
{
public:
    explicit Shield (::Display* display)
    {
        shield = this;
        shieldedDisplay = display;
        putShieldInFront();
    }

    ~Shield() override
    {
        auto& x = *juce::X11Symbols::getInstance();
        shieldedDisplay = nullptr;

        // A handler that someone set over ours may call ours in turn, which then passes everything on.
        if (numBehind > 0)
            if (const auto current = x.xSetErrorHandler (handlersBehind[numBehind - 1]); current != handleError)
                x.xSetErrorHandler (current);

        shield = nullptr;
    }

    static inline Shield* shield = nullptr;
};
#endif

} // namespace

void shieldHostFromOurXErrors()
{
#if JUCE_LINUX || JUCE_BSD
    if (Shield::shield != nullptr)
    {
        putShieldInFront();
        return;
    }

    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        new Shield (display); // Owned by JUCE's list of what it deletes at shut-down
#endif
}

int countXErrorsDropped()
{
    return numDropped.load();
}

} // namespace fendracor
