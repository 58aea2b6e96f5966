#pragma once
// The memory measures: what the process holds, and what the table files take.

#include <QString>

namespace bench {

// Resident memory of this process in bytes.
double residentBytes();
// Bytes of the table files of edition 2.2 in the sover folder.
double tableFileBytes(const QString& sover);

} // namespace bench
