#include "edition14/Edition14Windows.h"

#include "accounts/AccountActions.h"

namespace edition14 {

void registerEdition14Windows() {
    accounts::registerAccountWindows();
}

} // namespace edition14
