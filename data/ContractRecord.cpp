/*
 * Moves contracts between the contracts table and ContractRecord, and derives the number and date
 * text a new contract shows. Reading one contract selects its record and then fetches fields by
 * name; listing many goes through a dated scan that resolves the field positions once. Goods lines
 * are packed into one text field each by itemText and unpacked by fromItemText, so those two must
 * stay exact counterparts.
 */
#include "data/ContractRecord.h"

#include "data/NamedValues.h"
#include "data/Tables.h"

namespace data {

namespace {

const QString separator = QStringLiteral("\\");

QString lineField(int index) {
    // Indexes count from 0 but the stored fields from 1, so index 0 gives 项目1.
    return QStringLiteral("项目") + QString::number(index + 1);
}

QString textOf(const char* field) {
    return platform::readField(QString::fromUtf8(field)).toString();
}

double numberOf(const char* field) {
    return platform::readField(QString::fromUtf8(field)).toDouble();
}

} // namespace

QString ContractLine::itemText() const {
    QString text;
    for (int i = 0; i < partCount; ++i) {
        // value(i) yields an empty string past the end of the list, so a short or empty list still
        // produces six separators.
        text += parts.value(i) + separator;
    }
    return text;
}

ContractLine ContractLine::fromItemText(const QString& text) {
    // The closing separator makes a full line split into seven pieces, the last one empty; the
    // resize drops it. Shorter text, even an empty one, is padded to six parts. A part must hold
    // no backslash itself, since the split would end the part there.
    QStringList parts = text.split(separator);
    parts.resize(partCount);
    return {parts};
}

void forEachContract(const DatedFilter& filter,
                     const std::function<void(int recordNo, ContractSummary&& contract)>& visit) {
    // The numbers passed to fields below are places in this list, so both must change together.
    const FieldPositions fields(alias::contracts,
                                {QStringLiteral("需方名称"), QStringLiteral("签订时间"),
                                 QStringLiteral("交货时间"), QStringLiteral("需方电话"),
                                 QStringLiteral("总价格")});
    scanDated(alias::contracts, QStringLiteral("签订时间"), QStringLiteral("需方名称"), filter,
              [&](int recordNo) {
                  ContractSummary contract;
                  contract.customerName = fields.text(0);
                  contract.signedOn = fields.text(1);
                  contract.deliveredOn = fields.text(2);
                  contract.customerPhone = fields.text(3);
                  contract.total = fields.optionalNumber(4);
                  visit(recordNo, std::move(contract));
              });
}

std::optional<ContractRecord> readContract(int recordNo) {
    // Has to come first: the field reads below take their values from the record selected here.
    if (!selectRecord(alias::contracts, recordNo)) {
        return std::nullopt;
    }
    ContractRecord contract;
    contract.partyA = textOf("甲方名称");
    contract.signedOn = textOf("签订时间");
    contract.deliveredOn = textOf("交货时间");
    contract.customerName = textOf("需方名称");
    contract.customerAddress = textOf("需方地址");
    contract.customerPhone = textOf("需方电话");
    contract.customerFax = textOf("需方传真");
    contract.totalQuantity = numberOf("合计数量");
    // The total is always set here, whereas a summary from forEachContract can leave it empty.
    contract.total = numberOf("总价格");
    for (int i = 0; i < contractLineCount; ++i) {
        contract.lines[i] =
            ContractLine::fromItemText(platform::readField(lineField(i)).toString());
    }
    contract.state = textOf("合同状态");
    contract.number = numberOf("合同编号");
    return contract;
}

int contractCount() {
    platform::selectTable(alias::contracts);
    return platform::recordCount();
}

int addContractRecord(const ContractRecord& contract) {
    std::vector<NamedValue> values{
        {QStringLiteral("甲方名称"), contract.partyA},
        {QStringLiteral("签订时间"), contract.signedOn},
        {QStringLiteral("交货时间"), contract.deliveredOn},
        {QStringLiteral("需方名称"), contract.customerName},
        {QStringLiteral("需方地址"), contract.customerAddress},
        {QStringLiteral("需方电话"), contract.customerPhone},
        {QStringLiteral("需方传真"), contract.customerFax},
        {QStringLiteral("合计数量"), contract.totalQuantity},
        {QStringLiteral("总价格"), contract.total.value_or(0)},
    };
    for (int i = 0; i < contractLineCount; ++i) {
        values.emplace_back(lineField(i), contract.lines[i].itemText());
    }
    values.emplace_back(QStringLiteral("合同状态"), contract.state);
    values.emplace_back(QStringLiteral("合同编号"), contract.number);
    return addRecordByName(alias::contracts, values);
}

QString nextContractNumber(int recordCount) {
    // Adding 10001 supplies the leading zeros: with 41 stored, 10042 gives "0042".
    return QString::number(recordCount + 10001).right(4);
}

QString contractSigningDate(const QDate& day) {
    // The Chinese characters are no format letters of QDate, so they appear unchanged; an invalid
    // date gives an empty string.
    return day.toString(QStringLiteral("yyyy年MM月dd日"));
}

} // namespace data
