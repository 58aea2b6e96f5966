#pragma once
// The program's thread pools. Qt's raster engine splits a fill of more than 95
// pixel rows (a scroll bar's groove) over Qt's global pool in eight slices and waits
// for every one: on a busy machine, waking eight threads costs more than the fill.
// The global pool is kept to two threads for Qt's own use; the program's work runs
// in a pool of its own.

class QThreadPool;

namespace platform {

// Keeps Qt's global pool to two threads; once the application is made.
void keepQtThreadPoolSmall();

// The pool for the program's work spread over threads (one per processor).
QThreadPool& workerPool();

} // namespace platform
