// The main of speed_bench: an offscreen QApplication for the windows, the shop's
// data generated once, then every registered benchmark. Run as a session child
// (SessionChild.h), it does that session's part and ends.

#include "SessionChild.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "platform/ThreadPools.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::keepQtThreadPoolSmall(); // as the program starts
    if (argc == 4 && qstrcmp(argv[1], bench::sessionArgument) == 0)
        return bench::runSessionChild(QString::fromLocal8Bit(argv[2]),
                                      QString::fromLocal8Bit(argv[3]));
    bench::generateShopData();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::closeShops();
    return 0;
}
