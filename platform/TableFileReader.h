#pragma once
// Reading a table file apart from the record database, for work off the window's
// thread: a connection of its own, read-only, in short read transactions, so that
// a posting's commit never waits long for it.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

namespace platform {

// The file of the open table of the alias; empty when the alias is not open.
QString openTableFilePath(const QString& alias);

// Hands visit the stored UTF-8 of the fields of records 1 … recordLimit of the
// table file in record order (deleted-marked records included, as the record
// database numbers them), a few thousand records per read transaction. An empty
// field reads as empty; the texts are valid while visit runs. Stops early, with
// false, when stop is set, when visit returns false, or when the file cannot be
// read, has a password or lacks a field. Safe on a worker thread: it touches no
// open table and not lastRecordError(); a failure's reason goes to standard error.
// True when records 1 … recordLimit were all visited.
bool readTableFileTexts(
    const QString& path, const QStringList& fields, int recordLimit,
    const std::function<bool(int recordNo, const std::vector<QByteArrayView>& texts)>& visit,
    const std::atomic<bool>& stop);

} // namespace platform
