#pragma once
// A date so many days after a document's date, the days asked in an integer box
// (the arrival of a purchase, the delivery of a contract).

#include <QString>

namespace documents {

// Asks for the days with prompt and caption (a cancelled box counts 0) and returns
// the document date that many days after the day fromText names; empty when
// fromText names no day.
QString askDateAfterDays(const QString& prompt, const QString& caption, const QString& fromText);

} // namespace documents
