/*
 * Asks the shared delete question; any answer but OK counts as no, so callers delete only on true.
 */
#include "documents/DeleteQuestion.h"

#include "platform/Dialogs.h"

#include <QString>

namespace documents {

bool confirmDeleteForGood() {
    return platform::messageBox(QStringLiteral("您确定要删除此项，删除后将无法恢复"),
                                platform::boxOkCancel,
                                QStringLiteral("Quarn系统提醒")) == platform::answerOk;
}

} // namespace documents
