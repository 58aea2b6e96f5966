#include "platform/ThreadPools.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace platform {

namespace {

constexpr int qtOwnThreads = 2;

} // namespace

void keepQtThreadPoolSmall() {
    QThreadPool::globalInstance()->setMaxThreadCount(qtOwnThreads);
}

QThreadPool& workerPool() {
    // Owned by the application, which waits for its threads when it goes.
    static QThreadPool* const pool = new QThreadPool(QCoreApplication::instance());
    return *pool;
}

} // namespace platform
