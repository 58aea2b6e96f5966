#include "accounts/Suppliers.h"

#include "data/SupplierRecord.h"

namespace accounts {

std::vector<NamedRecord> supplierList() {
    std::vector<NamedRecord> suppliers;
    int recordNo = 0;
    for (const QString& name : data::supplierNames()) {
        suppliers.push_back({name, ++recordNo});
    }
    return suppliers;
}

std::optional<SupplierBoxes> readSupplierBoxes(int recordNo, const QString& name) {
    std::optional<data::SupplierRecord> supplier = data::readSupplier(recordNo);
    if (!supplier || supplier->name != name) {
        supplier = data::readSupplier(data::findSupplierByName(name));
    }
    if (!supplier) {
        return std::nullopt;
    }
    return SupplierBoxes{supplier->phone, supplier->address, supplier->balance};
}

} // namespace accounts
