/*
 * Writes the context and the database's latest error to standard error, flushing at once.
 */
#include "data/RecordAccess.h"

#include "platform/RecordDatabase.h"

#include <QTextStream>
#include <cstdio>

namespace data {

void logRecordFailure(const QString& context) {
    QTextStream(stderr) << context << ": " << platform::lastRecordError() << Qt::endl;
}

} // namespace data
