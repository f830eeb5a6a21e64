// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Host/EmbeddedPointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>

#if JUCE_LINUX || JUCE_BSD
namespace fendracor::host
{
namespace
{

::Window embeddedIn (void* hostWindow)
{
    auto& x = *juce::X11Symbols::getInstance();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int numChildren = 0;
    // Xlib allocates the list of children, and the caller has to free it. The first entry is
    // copied out below before that happens.
    x.xQueryTree (display, (::Window) (juce::pointer_sized_uint) hostWindow, &root, &parent, &children, &numChildren);
    const auto child = numChildren > 0 ? children[0] : (::Window) 0;

    if (children != nullptr)
        x.xFree (children);

    // Thrown only after the list is freed, so a window without children leaks nothing.
    if (child == 0)
        throw std::runtime_error ("the host's window holds no window of the plug-in");

    return child;
}

void send (void* hostWindow, int type, juce::Point<int> position, unsigned int state)
{
    auto& x = *juce::X11Symbols::getInstance();
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto window = embeddedIn (hostWindow);

    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    // An X pointer event carries its position twice, relative to the window and to the root
    // window, so the second one is worked out here.
    x.xTranslateCoordinates (display, window, DefaultRootWindow (display), position.x, position.y, &rootX, &rootY,
                             &child);
    root = DefaultRootWindow (display);

    // JUCE times an event by the server's clock, which only has to move on.
    const ::Time time = juce::Time::getMillisecondCounter();
    XEvent event {};

    // XEvent is a union, so the type decides which member is filled in. The two differ near the
    // end: motion has a hint where a button event names the button.
    if (type == MotionNotify)
    {
        auto& motion = event.xmotion;
        motion = { MotionNotify, 0,          True,  display, window, root,         0,   time,
                   position.x,   position.y, rootX, rootY,   state,  NotifyNormal, True };
    }
    else
    {
        auto& button = event.xbutton;
        button = { type,       0,          True,  display, window, root,    0,   time,
                   position.x, position.y, rootX, rootY,   state,  Button1, True };
    }

    // The server delivers a sent event to the clients that selected one of these event types on
    // the window, so the mask has to fit the type.
    const long mask = type == ButtonPress     ? ButtonPressMask
                      : type == ButtonRelease ? ButtonReleaseMask
                                              : PointerMotionMask | ButtonMotionMask;
    // The first False stops the event from passing up to parent windows if nobody selected it on
    // this one.
    x.xSendEvent (display, window, False, mask, &event);
    // Flushes the request and waits for the server to process it. The plug-in may not have handled
    // the event yet, so messages still have to be dispatched before its effect can be seen.
    x.xSync (display, False);
}

} // namespace

// The motion comes first, so that the pointer is already at the position when the button goes
// down. X reports the buttons as they were just before an event, hence a state of 0 for the press
// as well.
void pressIn (void* hostWindow, juce::Point<int> position)
{
    send (hostWindow, MotionNotify, position, 0);
    send (hostWindow, ButtonPress, position, 0);
}

void dragIn (void* hostWindow, juce::Point<int> position)
{
    // The held button in the state is what makes this motion a drag instead of a hover.
    send (hostWindow, MotionNotify, position, Button1Mask);
}

void releaseIn (void* hostWindow, juce::Point<int> position)
{
    // The button still counts as held here, since the state describes the moment before the
    // release.
    send (hostWindow, ButtonRelease, position, Button1Mask);
}

} // namespace fendracor::host
#endif
