/*
 * Gathers the checks on one entry into a single fault and turns that fault into a message. Each
 * check ends in require, which hands back the same object so that calls can be chained. Checks
 * after a fault still run but cannot replace it.
 */
#include "postings/EntryChecks.h"

#include "data/EditionProfile.h"
#include "platform/Amounts.h"
#include "platform/Dialogs.h"
#include "platform/TextServices.h"

namespace postings {

// A bad date followed by a bad number leaves badDate, so the order of calls decides which message
// appears.
EntryCheck& EntryCheck::require(bool holds, EntryFault otherwise) {
    if (fault_ == EntryFault::none && !holds) {
        fault_ = otherwise;
    }
    return *this;
}

EntryCheck& EntryCheck::numbers(std::initializer_list<double> values) {
    for (const double value : values) {
        require(platform::isAmountInRange(value), EntryFault::badNumber);
    }
    return *this;
}

EntryCheck& EntryCheck::numberTexts(const QStringList& texts) {
    for (const QString& text : texts) {
        require(platform::parseDecimal(text).has_value(), EntryFault::badNumber);
    }
    return *this;
}

EntryCheck& EntryCheck::numberCells(const std::vector<QStringList>& rows,
                                    std::span<const int> columns) {
    for (const QStringList& cells : rows) {
        for (const int column : columns) {
            // value() gives an empty text for a column beyond the row's end, so a short row is
            // judged as if that cell were blank.
            require(platform::parseDecimal(cells.value(column)).has_value(), EntryFault::badNumber);
        }
    }
    return *this;
}

EntryCheck& EntryCheck::date(const QString& text) {
    return require(platform::toDateTime(text).isValid(), EntryFault::badDate);
}

EntryCheck& EntryCheck::optionalDate(const QString& text) {
    return text.isEmpty() ? *this : date(text);
}

platform::Message entryFaultMessage(EntryFault fault) {
    // Fetched before the switch because the date message borrows its caption.
    const platform::Message numberMessage = data::editionMessage(QStringLiteral("numberRefused"));
    switch (fault) {
    case EntryFault::none:
        break;
    case EntryFault::badNumber:
        return numberMessage;
    case EntryFault::badDate:
        return {QStringLiteral("日期不正确，请输入有效的日期，如2024年3月5日"),
                platform::boxWarning, numberMessage.caption};
    }
    return {};
}

} // namespace postings
