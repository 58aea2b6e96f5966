#include "data/ContractChoice.h"

#include "data/NamedValues.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

constexpr int contractLines = 6;
constexpr int lineParts = 6;

QString text(const char* field) {
    return platform::readField(QString::fromUtf8(field)).toString();
}

QStringList partsOf(const QString& line) {
    if (line == QString(lineParts, QLatin1Char('\\'))) {
        return {};
    }
    return platform::splitText(line, QStringLiteral("\\"), lineParts);
}

} // namespace

std::vector<ContractChoice> contractChoices() {
    std::vector<ContractChoice> choices;
    platform::selectTable(alias::contracts);
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        choices.push_back({recordNo, text("需方名称")});
    }
    return choices;
}

std::optional<ContractFill> readContractFill(int recordNo, const QString& customerName) {
    if (!selectRecord(alias::contracts, recordNo) || text("需方名称") != customerName) {
        return std::nullopt;
    }
    ContractFill fill{text("需方地址"), text("需方电话"), {}};
    for (int n = 1; n <= contractLines; ++n) {
        fill.lines.push_back(
            partsOf(platform::readField(QStringLiteral("项目") + QString::number(n)).toString()));
    }
    return fill;
}

} // namespace data
