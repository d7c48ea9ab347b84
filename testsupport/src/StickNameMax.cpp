// Preloaded into a program under test (LD_PRELOAD), every folder reports the
// name limit of a vfat or exFAT stick: 1530 bytes (255 UTF-16 units of up to
// 6 bytes) while it takes 255 characters. No such stick mounts here, and a
// program run as its own process has no seam of ours to report it through.
#include <dlfcn.h>
#include <unistd.h>

extern "C" long pathconf(const char* path, int name)
{
    if (name == _PC_NAME_MAX)
        return 1530;
    using Pathconf = long (*)(const char*, int);
    static const Pathconf real = reinterpret_cast<Pathconf>(::dlsym(RTLD_NEXT, "pathconf"));
    return real ? real(path, name) : -1;
}
