#include "platform/PrintHandOver.h"

#include "platform/Dialogs.h"
#include "platform/LpPrintHandOver.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QTimer>
#include <vector>

namespace platform {

namespace {

// A few seconds: a queue that answers takes a job in well under one.
constexpr std::chrono::milliseconds defaultTimeout{5000};

std::unique_ptr<PrintHandOver>& installedHandOver() {
    static std::unique_ptr<PrintHandOver> handOver = std::make_unique<LpPrintHandOver>();
    return handOver;
}

std::chrono::milliseconds& timeout() {
    static std::chrono::milliseconds value = defaultTimeout;
    return value;
}

// One printout on its way to the printer: its hand-over, the time it has, and the
// box when the printer did not take it. Lives with the application object, so a
// program that ends takes every pending hand-over with it.
class PendingHandOver : public QObject {
public:
    PendingHandOver(const PrintJob& job, PrintHandOver& handOver)
        : QObject(QCoreApplication::instance()), file_(job.file) {
        all().push_back(this);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { timeOut(); });
        timer_.start(timeout());
        handle_ = handOver.start(job, [this](HandOverOutcome outcome) { finish(outcome); });
    }
    ~PendingHandOver() override { std::erase(all(), this); }
    PendingHandOver(const PendingHandOver&) = delete;
    PendingHandOver& operator=(const PendingHandOver&) = delete;

    static std::vector<PendingHandOver*>& all() {
        static std::vector<PendingHandOver*> pending;
        return pending;
    }

private:
    void timeOut() {
        handle_.reset(); // ends the hand-over now, before the box waits on the user
        finish(HandOverOutcome::refused);
    }

    void finish(HandOverOutcome outcome) {
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        // The hand-over may be reporting from inside its handle: end that later.
        if (handle_)
            handle_.release()->deleteLater();
        std::erase(all(), this);
        deleteLater();
        if (outcome == HandOverOutcome::refused)
            messageBox(printNotTakenText + QDir::toNativeSeparators(file_), boxWarning,
                       QStringLiteral("打印"));
    }

    QString file_;
    QTimer timer_;
    std::unique_ptr<QObject> handle_;
    bool finished_ = false;
};

// A program that ends, by its exit routine or by quitting its event loop, leaves no
// print command running behind it.
void abandonWhenTheProgramEnds() {
    static const bool registered = [] {
        registerExitHandler(&abandonPrintHandOvers);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         QCoreApplication::instance(), &abandonPrintHandOvers);
        return true;
    }();
    (void)registered;
}

} // namespace

std::unique_ptr<PrintHandOver> installPrintHandOver(std::unique_ptr<PrintHandOver> handOver) {
    std::swap(installedHandOver(), handOver);
    return handOver;
}

std::chrono::milliseconds printHandOverTimeout() {
    return timeout();
}

void setPrintHandOverTimeout(std::chrono::milliseconds value) {
    timeout() = value;
}

void handOverToPrinter(const PrintJob& job) {
    if (QCoreApplication::instance() == nullptr || !installedHandOver())
        return;
    abandonWhenTheProgramEnds();
    new PendingHandOver(job, *installedHandOver()); // owned by the application object
}

int pendingPrintHandOvers() {
    return int(PendingHandOver::all().size());
}

void abandonPrintHandOvers() {
    const std::vector<PendingHandOver*> pending = PendingHandOver::all();
    for (PendingHandOver* handOver : pending)
        delete handOver;
}

} // namespace platform
