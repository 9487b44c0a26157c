// The main thread's arithmetic on another thread (see thread_arithmetic.h).
#include "thread_arithmetic.h"

#ifdef __MINGW32__
#include <float.h>
#endif

void UseMainThreadArithmetic() {
#ifdef __MINGW32__
    // What MinGW's start-up code does for the main thread.
    _fpreset();
#endif
}
