/*
 * Finds a supplier by name and adds a signed change to its balance, or adds the supplier when none
 * is found and the caller allows it.
 */
#include "postings/SupplierLeg.h"

namespace postings {

SupplierLegResult postSupplierEntry(const data::SupplierRecord& supplier, double change,
                                    MissingSupplier whenMissing) {
    const int found = data::findSupplierByName(supplier.name);
    if (found > 0) {
        // The sign is the caller's: a balance of -300 with a payment of 100 becomes -200.
        const double balance = data::readSupplier(found)->balance + change;
        return data::writeSupplierBalance(found, balance)
                   ? SupplierLegResult{SupplierLegStatus::changed, balance}
                   : SupplierLegResult{SupplierLegStatus::writeFailed, 0};
    }
    if (whenMissing == MissingSupplier::skip) {
        return {SupplierLegStatus::notFound, 0};
    }
    data::SupplierRecord created = supplier;
    // Replaces whatever balance the caller's record held, so a new supplier starts from the change
    // alone.
    created.balance = 0 + change;
    return data::addSupplierRecord(created)
               ? SupplierLegResult{SupplierLegStatus::created, created.balance}
               : SupplierLegResult{SupplierLegStatus::addFailed, 0};
}

} // namespace postings
