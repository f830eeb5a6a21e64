#include "Harness/Harness.h"

#include <cstdlib>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    // The process-wide stores, and the bundle when a test loads it, find their folders through these.
    const fendracor::TemporaryFolder home;
    setenv ("HOME", home.path.getFullPathName().toRawUTF8(), 1);

    for (const auto* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        unsetenv (name);

    fendracor::startJuce();
    const auto result = RUN_ALL_TESTS();
    fendracor::stopJuce();
    return result;
}
