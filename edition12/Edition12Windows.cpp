#include "edition12/Edition12Windows.h"

#include "app/DocumentWindows.h"
#include "edition12/StatisticsWindow.h"
#include "edition14/Edition14Windows.h"
#include "platform/WindowRegistry.h"

namespace edition12 {

void registerEdition12Windows() {
    edition14::registerEdition14Windows();
    app::registerDocumentWindow(QStringLiteral("统计表"),
                                platform::windowFactory<StatisticsWindow>());
}

} // namespace edition12
