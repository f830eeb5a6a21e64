#pragma once

#include <csignal>
#include <sys/resource.h>

namespace fendracor
{

/** While it lives, writing a file fails after its first bytes. Unlike a read-only folder, this stops root too. */
class FullDisk
{
public:
    FullDisk() : previousHandler (std::signal (SIGXFSZ, SIG_IGN))
    {
        getrlimit (RLIMIT_FSIZE, &previousLimit);
        const rlimit tiny { 16, previousLimit.rlim_max };
        setrlimit (RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previousLimit);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    void (*previousHandler) (int);
    rlimit previousLimit {};
};

} // namespace fendracor
