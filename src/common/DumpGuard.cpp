/*
 * Clears the dumpable flag of the running process through prctl().
 */
#include "DumpGuard.h"

#include <sys/prctl.h>

bool DumpGuard::holdUndumpable()
{
    return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
}
