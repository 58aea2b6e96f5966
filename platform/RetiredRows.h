#pragma once
// A long list's rows let go off the GUI thread: freeing tens of thousands of
// listed items when a new list replaces them would hold up the list the user just
// asked for. Short lists are let go at once.

#include "platform/GridRowSource.h"

#include <memory>

namespace platform {

// Drops the caller's hold on the rows; when they are many, the last hold is let go
// (and the rows freed) on a worker.
void retireRows(std::shared_ptr<const GridRowSource>&& rows);
// Returns once every source handed to retireRows has been let go (before the heap
// is given back, or where a caller counts the sources alive).
void waitForRetiredRows();

} // namespace platform
