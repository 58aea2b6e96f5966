/*
 * Turns stored contracts into what a sales slip can pick and take over. contractChoices pairs each
 * readable record's number with its customer name; a pick then hands both back to
 * readContractFill, which reads the contract again and returns the buyer's details and goods
 * lines.
 */
#include "data/ContractChoice.h"

#include "data/ContractRecord.h"

namespace data {

namespace {

// An empty goods line offers no parts, so the slip writes nothing for it.
QStringList partsOf(const ContractLine& line) {
    // Compares stored forms, so a line without parts and one with six blank parts both count as
    // empty.
    return line.itemText() == ContractLine{}.itemText() ? QStringList{} : line.parts;
}

} // namespace

std::vector<ContractChoice> contractChoices() {
    std::vector<ContractChoice> choices;
    const int count = contractCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        // An unreadable record is skipped, so a choice's place in the list need not be recordNo -
        // 1.
        if (const std::optional<ContractRecord> contract = readContract(recordNo)) {
            choices.push_back({recordNo, contract->customerName});
        }
    }
    return choices;
}

std::optional<ContractFill> readContractFill(int recordNo, const QString& customerName) {
    const std::optional<ContractRecord> contract = readContract(recordNo);
    if (!contract || contract->customerName != customerName) {
        return std::nullopt;
    }
    ContractFill fill{contract->customerAddress, contract->customerPhone, {}};
    for (const ContractLine& line : contract->lines) {
        // Empty lines are pushed too, which keeps entry i matched to goods line i.
        fill.lines.push_back(partsOf(line));
    }
    return fill;
}

} // namespace data
