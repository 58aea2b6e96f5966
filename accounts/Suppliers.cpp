/*
 * Finds the supplier behind a list item, using the record number only while that record still
 * carries the listed name.
 */
#include "accounts/Suppliers.h"

namespace accounts {

std::optional<data::SupplierRecord> readListedSupplier(int recordNo, const QString& name) {
    std::optional<data::SupplierRecord> supplier = data::readSupplier(recordNo);
    if (!supplier || supplier->name != name) {
        supplier = data::readSupplier(data::findSupplierByName(name));
    }
    return supplier;
}

} // namespace accounts
