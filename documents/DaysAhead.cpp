/*
 * Turns a number of days asked from the user into a document date.
 */
#include "documents/DaysAhead.h"

#include "data/Records.h"
#include "platform/Dialogs.h"
#include "platform/TextServices.h"

namespace documents {

QString askDateAfterDays(const QString& prompt, const QString& caption, const QString& fromText) {
    // Asked before fromText is checked. From 2024年1月30日, an answer of 3 gives 2 February 2024.
    const int days = platform::inputNumber(prompt, caption).value_or(0);
    const QDateTime from = platform::toDateTime(fromText);
    return from.isValid() ? data::formatDocumentDate(platform::addDays(from, days).date())
                          : QString();
}

} // namespace documents
