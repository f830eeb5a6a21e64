#include "Harness/Harness.h"

#include <cstdlib>
#include <dlfcn.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    // The process-wide stores, and the bundle when a test loads it, find their folders through these.
    const fendracor::TemporaryFolder home;
    setenv ("HOME", home.path.getFullPathName().toRawUTF8(), 1);

    for (const auto* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        unsetenv (name);

    // JUCE opens the X library itself and closes it when it shuts down. Were it unloaded, the leak checker could no
    // longer see the library's own pointers to what it allocated, and would take all of that for leaks.
    auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);

    // JUCE leaves X errors to the host of a plug-in, and with no handler of the host's, Xlib ends the process. Like a
    // host, the tests ignore them: they come from races within the window system, such as JUCE asking about a window
    // that the window manager has just destroyed.
    using ErrorHandler = int (*) (void* display, void* event);

    if (x11 != nullptr)
        if (auto* setHandler = reinterpret_cast<ErrorHandler (*) (ErrorHandler)> (dlsym (x11, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });

    fendracor::startJuce();
    const auto result = RUN_ALL_TESTS();
    fendracor::stopJuce();
    return result;
}
