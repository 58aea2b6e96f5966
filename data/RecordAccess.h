#pragma once
// What every record owner does alike: logging why the record database refused a
// write (standard error, with a short context; the user sees the window's own
// message).

#include <QString>

namespace data {

// Logs the context and the record database's last failure reason.
void logRecordFailure(const QString& context);

} // namespace data
