// libFuzzer's default of 20 minutes an input would hide an endless loop in
// a short run: ten seconds is ample for any input of the fuzz targets (each
// links this), unless the command line sets its own.
#include <string.h>

#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; i++)
        if (strncmp((*argv)[i], "-timeout=", 9) == 0)
            return 0;
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    static char timeout[] = "-timeout=10";
    args.push_back(timeout);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}
