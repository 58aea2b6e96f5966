/*
 * Reads the process's resident size from the kernel and adds up table file sizes on disk, both as
 * doubles in bytes.
 */
#include "MemoryUse.h"

#include "PlainSqlite.h"
#include "data/Tables.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace bench {

double residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        die("cannot read /proc/self/statm");
    // The second field counts resident pages, so 25000 pages of 4096 bytes give 102.4 MB.
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) : 0.0;
}

double tableFileBytes(const QString& sover) {
    double bytes = 0;
    for (const data::TableLayout& layout : data::edition22Tables())
        bytes += double(
            QFileInfo(sover + QLatin1Char('/') + layout.file + QStringLiteral(".edb")).size());
    return bytes;
}

} // namespace bench
