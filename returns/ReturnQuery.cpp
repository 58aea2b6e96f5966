/*
 * Turns the filter into a day range plus a customer name and leaves the selection to the record
 * scan.
 */
#include "returns/ReturnQuery.h"

#include "data/RecordScan.h"

namespace returns {

std::vector<data::ReturnListing> selectReturns(const ReturnQueryFilter& filter) {
    return data::selectReturnListings(data::DayRange(filter.firstDay, filter.lastDay),
                                      filter.customerName);
}

} // namespace returns
