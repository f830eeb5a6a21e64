#include "Harness/EmbeddedWindow.h"

#include "Harness/Harness.h"
#include "Harness/HostXErrors.h"

// After the test framework's headers: X's macros would change the words of its own.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>

// X names an event type as JUCE names a class.
constexpr int keyPressEvent = KeyPress;
#undef KeyPress

namespace fendracor
{
namespace
{

::Window parentOf (::Display* display, ::Window window)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
        return 0;

    if (children != nullptr)
        XFree (children);

    return parent == root ? 0 : parent;
}

bool isWithin (::Display* display, ::Window window, ::Window ancestor)
{
    for (; window != 0 && window != PointerRoot; window = parentOf (display, window))
        if (window == ancestor)
            return true;

    return false;
}

::KeySym keySymOf (const juce::KeyPress& key)
{
    static const std::map<int, ::KeySym> named {
        { juce::KeyPress::returnKey, XK_Return },
        { juce::KeyPress::escapeKey, XK_Escape },
        { juce::KeyPress::leftKey, XK_Left },
        { juce::KeyPress::rightKey, XK_Right },
        { juce::KeyPress::upKey, XK_Up },
        { juce::KeyPress::downKey, XK_Down },
        { juce::KeyPress::spaceKey, XK_space },
        { juce::KeyPress::tabKey, XK_Tab },
        { juce::KeyPress::backspaceKey, XK_BackSpace },
        { juce::KeyPress::deleteKey, XK_Delete },
    };

    if (const auto found = named.find (key.getKeyCode()); found != named.end())
        return found->second;

    // Latin-1 characters are their own key symbols; with Ctrl, JUCE names a letter in upper case.
    const auto character = key.getTextCharacter() != 0 ? key.getTextCharacter() : key.getKeyCode();
    return (::KeySym) (key.getModifiers().isCtrlDown() ? juce::CharacterFunctions::toLowerCase (character) : character);
}

} // namespace

struct EmbeddedWindow::Connection
{
    ::Display* display = nullptr;
    ::Window window = 0;
    int contentHeight = 0;
    Host kind = Host::focusedByTheManager;
    ::Atom protocols = 0, takeFocus = 0;
    ::Window keyWindow = 0; ///< Where the host takes the keys to, as toolkits do: a small child of its own

    ::Window root() const { return DefaultRootWindow (display); }

    juce::Point<int> onScreen (::Window from, juce::Point<int> position) const
    {
        int x = 0, y = 0;
        ::Window child = 0;
        XTranslateCoordinates (display, from, root(), position.x, position.y, &x, &y, &child);
        return { x, y };
    }

    bool hasFocus() const { return focus() == window || focus() == keyWindow; }

    ::Window focus() const
    {
        ::Window focused = 0;
        int revert = 0;
        XGetInputFocus (display, &focused, &revert);
        return focused;
    }

    /** What the host's toolkit does: it sets the focus when the window manager asks, and notes the keys it hears. */
    void handleOwnEvents()
    {
        while (XPending (display) > 0)
        {
            XEvent event {};
            XNextEvent (display, &event);

            if (event.type == keyPressEvent && (event.xkey.window == window || event.xkey.window == keyWindow))
                ++keysHeard;

            // A window inside its own keeps the focus that it has: the click's time is older than the one at which it
            // took it, as the run host finds.
            if (event.type == ClientMessage && event.xclient.message_type == protocols
                && (::Atom) event.xclient.data.l[0] == takeFocus && ! isWithin (display, focus(), window))
                XSetInputFocus (display, keyWindow, RevertToParent, (::Time) event.xclient.data.l[1]);

            // A click on its own controls gives it the keys.
            if (event.type == ButtonPress && event.xbutton.window == window && kind != Host::focusedByTheManager)
                XSetInputFocus (display, keyWindow, RevertToParent, event.xbutton.time);
        }

        if (kind == Host::keepsTheKeys && ! hasFocus())
            XSetInputFocus (display, keyWindow, RevertToParent, CurrentTime);
    }

    int keysHeard = 0;

    void key (::KeySym symbol, bool down) const
    {
        XTestFakeKeyEvent (display, XKeysymToKeycode (display, symbol), down ? True : False, CurrentTime);
    }

    /** Whether the symbol lies on its key's shifted level, as '+' does in a US layout. */
    bool needsShift (::KeySym symbol) const
    {
        const auto code = XKeysymToKeycode (display, symbol);
        return code != 0 && XkbKeycodeToKeysym (display, code, 0, 0) != symbol
               && XkbKeycodeToKeysym (display, code, 0, 1) == symbol;
    }
};

EmbeddedWindow::Wrapper::Wrapper (juce::Component& contentToHold) : content (&contentToHold)
{
    setOpaque (true);
    setSize (content->getWidth(), content->getHeight());
    content->setTopLeftPosition (0, 0);
    addAndMakeVisible (*content);
    content->addComponentListener (this);
}

EmbeddedWindow::Wrapper::~Wrapper()
{
    if (content != nullptr)
        content->removeComponentListener (this);

    removeAllChildren();
}

void EmbeddedWindow::Wrapper::componentMovedOrResized (juce::Component&, bool, bool resized)
{
    if (resized && content != nullptr)
        setSize (content->getWidth(), content->getHeight());
}

EmbeddedWindow::EmbeddedWindow (juce::Component& content, Host kind)
    : host (std::make_unique<Connection>()), wrapper (content)
{
    auto& h = *host;
    h.kind = kind;
    h.display = XOpenDisplay (nullptr);

    if (h.display == nullptr)
        throw std::runtime_error ("There is no X display to embed a window in");

    h.contentHeight = content.getHeight();
    const auto width = (unsigned int) std::max (1, content.getWidth());
    const auto height = (unsigned int) (h.contentHeight + hostStripHeight);

    XSetWindowAttributes attributes {};
    attributes.background_pixel = 0x404040;
    attributes.event_mask = KeyPressMask | ButtonPressMask | StructureNotifyMask | FocusChangeMask;
    h.window = XCreateWindow (h.display, h.root(), 100, 100, width, height, 0, CopyFromParent, InputOutput, nullptr,
                              CWBackPixel | CWEventMask, &attributes);

    // The host's toolkit hears its events in the same loop as JUCE, in the order in which they come, as a host's
    // would in its own process.
    juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (h.display), [this] (int) { host->handleOwnEvents(); });

    XStoreName (h.display, h.window, "Embedding host");
    XWMHints hints {};
    hints.flags = InputHint;
    hints.input = kind == Host::takesTheFocusWhenAsked ? False : True;
    XSetWMHints (h.display, h.window, &hints);

    XSetWindowAttributes keyAttributes {};
    keyAttributes.event_mask = KeyPressMask;
    h.keyWindow = kind == Host::focusedByTheManager ? h.window
                                                    : XCreateWindow (h.display, h.window, -1, -1, 1, 1, 0, 0, InputOnly,
                                                                     nullptr, CWEventMask, &keyAttributes);
    XMapWindow (h.display, h.keyWindow);

    h.protocols = XInternAtom (h.display, "WM_PROTOCOLS", False);
    h.takeFocus = XInternAtom (h.display, "WM_TAKE_FOCUS", False);

    if (kind == Host::takesTheFocusWhenAsked)
        XSetWMProtocols (h.display, h.window, &h.takeFocus, 1);

    XMapWindow (h.display, h.window);
    XSync (h.display, False);

    // A window manager focuses a window that it maps; without one, the host takes the focus as it would.
    if (! pumpUntil (
            [&]
            {
                h.handleOwnEvents();
                return h.hasFocus();
            },
            3000))
        XSetInputFocus (h.display, h.keyWindow, RevertToParent, CurrentTime);

    wrapper.addToDesktop (0, (void*) h.window);
    wrapper.setVisible (true);

    const auto viewable = [&]
    {
        XWindowAttributes state {};
        auto* peer = wrapper.getPeer();
        return peer != nullptr && XGetWindowAttributes (h.display, (::Window) peer->getNativeHandle(), &state) != 0
               && state.map_state == IsViewable;
    };

    if (! pumpUntil (viewable, 5000))
        throw std::runtime_error ("The embedded window was never shown");

    settle();
}

EmbeddedWindow::~EmbeddedWindow()
{
    wrapper.removeFromDesktop();
    pumpMessages (10);

    juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (host->display));
    XDestroyWindow (host->display, host->window);
    XCloseDisplay (host->display);
}

void EmbeddedWindow::settle()
{
    auto* juceDisplay = static_cast<::Display*> (const_cast<void*> (hostx::juceConnection()));
    const auto isQuiet = [&]
    {
        // The server has handled every request once XSync returns, and sent what followed to JUCE's connection.
        XSync (host->display, False);
        pollfd connection { ConnectionNumber (juceDisplay), POLLIN, 0 };
        return poll (&connection, 1, 0) == 0 && XEventsQueued (juceDisplay, QueuedAlready) == 0
               && ! (host->kind == Host::keepsTheKeys && ! host->hasFocus());
    };

    // Events that JUCE read along with an answer wait in its queue until the next one arrives on its connection;
    // a property of the window that changes brings one.
    const auto nudge = [&]
    {
        pollfd connection { ConnectionNumber (juceDisplay), POLLIN, 0 };

        if (auto* peer = wrapper.getPeer();
            peer != nullptr && XEventsQueued (juceDisplay, QueuedAlready) > 0 && poll (&connection, 1, 0) == 0)
        {
            const auto atom = XInternAtom (host->display, "FENDRACOR_TEST_NUDGE", False);
            const unsigned char value = 0;
            XChangeProperty (host->display, (::Window) peer->getNativeHandle(), atom, XA_CARDINAL, 8, PropModeReplace,
                             &value, 1);
            XFlush (host->display);
        }
    };

    // Two quiet looks in a row, a little apart: what JUCE does about an event, or posts, can bring another one. A
    // window that draws all the time is never quiet, so the looks end after a while.
    for (int quietLooks = 0, looks = 0; quietLooks < 2 && looks < 40; ++looks)
    {
        host->handleOwnEvents();
        nudge();
        pumpMessages (10);

        const auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        std::ignore = pumpUntil ([&] { return *delivered; });

        quietLooks = isQuiet() ? quietLooks + 1 : 0;
    }
}

void EmbeddedWindow::moveTo (juce::Component& component, juce::Point<int> position)
{
    // The component's own window: the embedded one, or another of the plug-in's, such as a side window.
    auto* peer = component.getPeer();

    if (peer == nullptr)
        throw std::runtime_error ("The component to point at is in no window");

    const auto scale = peer->getPlatformScaleFactor();
    const auto inWindow = peer->getComponent().getLocalPoint (&component, position).toDouble() * scale;
    const auto onScreen = host->onScreen ((::Window) peer->getNativeHandle(), inWindow.roundToInt());
    XTestFakeMotionEvent (host->display, -1, onScreen.x, onScreen.y, CurrentTime);
    settle();
}

void EmbeddedWindow::click (juce::Component& component, juce::Point<int> position, int clicks)
{
    moveTo (component, position);

    for (int click = 0; click < clicks; ++click)
    {
        XTestFakeButtonEvent (host->display, Button1, True, CurrentTime);
        XTestFakeButtonEvent (host->display, Button1, False, CurrentTime);
        settle();
    }
}

void EmbeddedWindow::clickHost()
{
    const auto onScreen =
        host->onScreen (host->window, { wrapper.getWidth() / 2, host->contentHeight + hostStripHeight / 2 });
    XTestFakeMotionEvent (host->display, -1, onScreen.x, onScreen.y, CurrentTime);
    XTestFakeButtonEvent (host->display, Button1, True, CurrentTime);
    XTestFakeButtonEvent (host->display, Button1, False, CurrentTime);
    settle();
}

void EmbeddedWindow::press (const juce::KeyPress& key)
{
    const auto symbol = keySymOf (key);
    const auto modifiers = key.getModifiers();
    std::vector<::KeySym> held;

    if (modifiers.isCtrlDown())
        held.push_back (XK_Control_L);

    if (modifiers.isAltDown())
        held.push_back (XK_Alt_L);

    if (modifiers.isShiftDown() || host->needsShift (symbol))
        held.push_back (XK_Shift_L);

    for (const auto modifier : held)
        host->key (modifier, true);

    host->key (symbol, true);
    host->key (symbol, false);

    for (const auto modifier : held)
        host->key (modifier, false);

    settle();
}

void EmbeddedWindow::type (const juce::String& text)
{
    for (const auto character : text)
        press (juce::KeyPress (0, {}, character));
}

bool EmbeddedWindow::keysGoToContent() const
{
    auto* peer = wrapper.getPeer();
    return peer != nullptr && isWithin (host->display, host->focus(), (::Window) peer->getNativeHandle());
}

bool EmbeddedWindow::keysGoToHost() const
{
    return host->hasFocus();
}

int EmbeddedWindow::takeKeysHeardByHost()
{
    XSync (host->display, False);
    host->handleOwnEvents();
    return std::exchange (host->keysHeard, 0);
}

} // namespace fendracor
