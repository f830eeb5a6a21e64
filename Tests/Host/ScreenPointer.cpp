// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Host/ScreenPointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <dlfcn.h>
#include <stdexcept>

#if JUCE_LINUX || JUCE_BSD
namespace fendracor::host
{
namespace
{

/** The XTest extension, which fakes input in the server as a real device would. */
struct XTest
{
    using Motion = int (*) (::Display*, int screen, int x, int y, unsigned long delay);
    using Button = int (*) (::Display*, unsigned int button, Bool press, unsigned long delay);

    // The library is opened by its member initialiser before this body runs. Looking the functions
    // up at run time spares the tests a link to the library; if either is missing, no pointer
    // could be moved, so it throws.
    XTest()
    {
        if (library != nullptr)
        {
            motion = reinterpret_cast<Motion> (dlsym (library, "XTestFakeMotionEvent"));
            button = reinterpret_cast<Button> (dlsym (library, "XTestFakeButtonEvent"));
        }

        if (motion == nullptr || button == nullptr)
            throw std::runtime_error ("the X server's test extension cannot be reached");
    }

    // Built on first use. If the constructor throws, the next call tries again.
    static XTest& get()
    {
        static XTest xtest;
        return xtest;
    }

    static ::Display* display() { return juce::XWindowSystem::getInstance()->getDisplay(); }
    // Waits until the server has handled the request. False leaves events already queued for JUCE
    // where they are.
    static void sync() { juce::X11Symbols::getInstance()->xSync (display(), False); }

    void* library = dlopen ("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    Motion motion = nullptr;
    Button button = nullptr;
};

void fakeButton (bool press)
{
    // Button 1 is the left one. The last argument is a delay, and CurrentTime is 0, so the event
    // comes at once.
    XTest::get().button (XTest::display(), 1, press ? True : False, CurrentTime);
    XTest::sync();
}

} // namespace

void movePointerTo (juce::Point<int> position)
{
    // Screen -1 means the one that the pointer is on.
    XTest::get().motion (XTest::display(), -1, position.x, position.y, CurrentTime);
    XTest::sync();
}

void pressPointer()
{
    fakeButton (true);
}

void releasePointer()
{
    fakeButton (false);
}

juce::Colour colourOnScreen (juce::Point<int> position)
{
    auto& x = *juce::X11Symbols::getInstance();
    auto* display = XTest::display();
    // Read from the root window, so it includes windows of other clients as they show on the
    // screen.
    auto* image = x.xGetImage (display, DefaultRootWindow (display), position.x, position.y, 1, 1, AllPlanes, ZPixmap);

    // The default colour has no saturation or brightness, so a test that looks for a lit control
    // sees none.
    if (image == nullptr)
        return {};

    const auto pixel = XGetPixel (image, 0, 0);
    x.xDestroyImage (image);
    // Takes red, green and blue from the low 24 bits: 0xff8000 gives 255, 128, 0.
    return juce::Colour ((juce::uint8) (pixel >> 16), (juce::uint8) (pixel >> 8), (juce::uint8) pixel);
}

} // namespace fendracor::host
#endif
