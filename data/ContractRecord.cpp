#include "data/ContractRecord.h"

#include "data/Tables.h"

namespace data {

void forEachContract(const DatedFilter& filter,
                     const std::function<void(int recordNo, ContractRecord&& contract)>& visit) {
    const FieldPositions fields(alias::contracts,
                                {QStringLiteral("需方名称"), QStringLiteral("签订时间"),
                                 QStringLiteral("交货时间"), QStringLiteral("需方电话"),
                                 QStringLiteral("总价格")});
    scanDated(alias::contracts, QStringLiteral("签订时间"), QStringLiteral("需方名称"), filter,
              [&](int recordNo) {
                  visit(recordNo, {fields.text(0), fields.text(1), fields.text(2), fields.text(3),
                                   fields.optionalNumber(4)});
              });
}

} // namespace data
