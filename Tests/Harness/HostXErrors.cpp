// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Harness/HostXErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
namespace fendracor::hostx
{
namespace
{

// Xlib calls a plain function without any user data, so what the handlers record has to live
// outside the objects that install them.
std::vector<Connection> errorsHeard;
XErrorHandler handlerBefore = nullptr;

int recordError (::Display* display, XErrorEvent*)
{
    errorsHeard.push_back (display);
    return 0;
}

std::vector<Connection> errorsHeardLate;
XErrorHandler replacedLate = nullptr;
bool latePassesOn = false;

int recordErrorLate (::Display* display, XErrorEvent* event)
{
    errorsHeardLate.push_back (display);
    // Set over a HostHandler and passing on, one error lands in both lists. Without passing on, it
    // ends here and the earlier handler hears nothing.
    return latePassesOn && replacedLate != nullptr ? replacedLate (display, event) : 0;
}

::Display* displayOf (Connection connection)
{
    return static_cast<::Display*> (const_cast<void*> (connection));
}

} // namespace

Connection juceConnection()
{
    return juce::XWindowSystem::getInstance()->getDisplay();
}

Connection openHostConnection()
{
    // A null name picks the display from the DISPLAY variable. The result is a connection separate
    // from JUCE's, so errors on the two can be told apart.
    return juce::X11Symbols::getInstance()->xOpenDisplay (nullptr);
}

void closeHostConnection (Connection connection)
{
    juce::X11Symbols::getInstance()->xCloseDisplay (displayOf (connection));
}

HostHandler::HostHandler()
{
    handlerBefore = juce::X11Symbols::getInstance()->xSetErrorHandler (recordError);
}

// Xlib has no call that just reads the handler. The old one is therefore set to learn which was
// current, and that one is set again if it was not ours.
HostHandler::~HostHandler()
{
    // Whoever set a handler over this one keeps theirs, as a host's own would stay.
    if (const auto current = juce::X11Symbols::getInstance()->xSetErrorHandler (handlerBefore); current != recordError)
        juce::X11Symbols::getInstance()->xSetErrorHandler (current);
}

std::vector<Connection> HostHandler::takeErrors()
{
    return std::exchange (errorsHeard, {});
}

LateHandler::LateHandler (bool passesOn)
{
    // Stored before the handler is installed, so the first error already meets the right setting.
    latePassesOn = passesOn;
    replacedLate = juce::X11Symbols::getInstance()->xSetErrorHandler (recordErrorLate);
}

LateHandler::~LateHandler()
{
    juce::X11Symbols::getInstance()->xSetErrorHandler (replacedLate);
}

std::vector<Connection> LateHandler::takeErrors()
{
    return std::exchange (errorsHeardLate, {});
}

void askAboutAWindowThatIsGone (Connection connection)
{
    auto& x = *juce::X11Symbols::getInstance();
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int numChildren = 0;
    x.xQueryTree (displayOf (connection), (::Window) 0x1fffffff, &root, &parent, &children, &numChildren);
    // Xlib calls the handler when it reads the error from the connection. XSync waits until
    // everything sent has been processed, so the error has been heard on return, and False keeps
    // queued events.
    x.xSync (displayOf (connection), False);

    // A failed query leaves the pointer null, and then there is nothing to free.
    if (children != nullptr)
        x.xFree (children);
}

} // namespace fendracor::hostx
#endif
