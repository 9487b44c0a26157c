// Floating-point arithmetic of background threads made the same as the main
// thread's. MinGW's runtime sets the x87 unit of the main thread to 64-bit
// precision when the program starts, while threads that Windows starts keep its
// 53-bit default; MinGW's exp, log and pow use the x87 unit, so a model run in
// the background would round differently from the same run in the window or in
// quorvant-cli. Elsewhere the threads already agree and this does nothing.
#pragma once

// Called first in every job that runs models off the main thread.
void UseMainThreadArithmetic();
