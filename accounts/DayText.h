#pragma once
// The date of the transfer and account set-up windows: the platform's text of
// the current date and time, cut after its first "日" (unlike a DocumentDate, the
// day has no leading zero).

#include "platform/TextServices.h"

namespace accounts {

inline QString currentDayText() {
    const QString now = platform::toText(platform::currentDateTime());
    return platform::textLeft(now, platform::findText(now, QStringLiteral("日")));
}

} // namespace accounts
