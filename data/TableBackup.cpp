#include "data/TableBackup.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <QDebug>
#include <QFileInfo>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace data {

namespace {

// Passes over the files: a posting that lands while a pass copies makes the next
// pass copy what it changed, so the folder ends as one state of the tables.
constexpr int maxPasses = 3;

struct FileCopy {
    QString source;
    QString target;
};
using BackupPlan = std::vector<FileCopy>;

// A first failure may be a drive that was still waking up; a second one means no
// backup this time.
void ensureBackupFolder(const QString& folder) {
    if (platform::fileExists(folder)) {
        return;
    }
    if (!platform::createDirectory(folder, true) && !platform::createDirectory(folder, true)) {
        qWarning().noquote() << "table backup: cannot create" << folder;
    }
}

// Paths resolved on the calling thread: the run directory and the drive map as they
// are at that moment.
BackupPlan planBackup() {
    const QString folder = backupFolder();
    ensureBackupFolder(folder);
    const QString sourceFolder = platform::getRunDirectory() + QStringLiteral("/sover/");
    BackupPlan plan;
    for (const QString& file : backupFileNames()) {
        plan.push_back({sourceFolder + file, folder + QLatin1Char('/') + file});
    }
    return plan;
}

// The copies and the worker that makes them off the window's thread.
class Backups {
public:
    ~Backups() { wait(); }

    void runNow(const BackupPlan& plan) {
        wait();
        copyChanged(plan);
    }

    void start(BackupPlan plan) {
        std::unique_lock lock(mutex_);
        pending_ = std::move(plan);
        if (running_) {
            return;
        }
        running_ = true;
        lock.unlock();
        joinWorker();
        worker_ = std::thread([this] { work(); });
    }

    void wait() {
        {
            std::unique_lock lock(mutex_);
            idle_.wait(lock, [this] { return !running_; });
        }
        joinWorker();
    }

private:
    void work() {
        for (;;) {
            std::optional<BackupPlan> plan;
            {
                std::lock_guard lock(mutex_);
                plan.swap(pending_);
                if (!plan) {
                    running_ = false;
                    idle_.notify_all();
                    return;
                }
            }
            copyChanged(*plan);
        }
    }

    void joinWorker() {
        std::lock_guard lock(joinMutex_);
        if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) {
            worker_.join();
        }
    }

    void copyChanged(const BackupPlan& plan) {
        std::lock_guard lock(copyMutex_);
        for (int pass = 0; pass < maxPasses && copyPass(plan) > 0; ++pass) {
        }
    }

    // Copies each file whose copy is missing or holds another change counter (a
    // copy is byte for byte, counter included); the number copied.
    static int copyPass(const BackupPlan& plan) {
        int copied = 0;
        for (const FileCopy& file : plan) {
            if (!QFileInfo(file.source).isFile()) {
                continue;
            }
            const std::optional<quint32> counter = platform::tableFileChangeCounter(file.source);
            if (counter && counter == platform::tableFileChangeCounter(file.target)) {
                continue;
            }
            // A file without a counter is copied each time but asks for no other pass.
            if (platform::backupTableFile(file.source, file.target) && counter) {
                ++copied;
            }
        }
        return copied;
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::optional<BackupPlan> pending_;
    bool running_ = false;
    std::mutex joinMutex_;
    std::thread worker_;
    std::mutex copyMutex_;
};

Backups& backups() {
    static Backups instance;
    return instance;
}

} // namespace

QString backupFolder() {
    return platform::localPath(currentProfile().backupFolder);
}

void backupTables() {
    backups().runNow(planBackup());
}

void startBackupAfterSave() {
    backups().start(planBackup());
}

void waitForBackup() {
    backups().wait();
}

} // namespace data
