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
    dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);

    fendracor::startJuce();
    const auto result = RUN_ALL_TESTS();
    fendracor::stopJuce();
    return result;
}
