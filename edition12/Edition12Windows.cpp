#include "edition12/Edition12Windows.h"

#include "edition14/Edition14Windows.h"

namespace edition12 {

void registerEdition12Windows() {
    edition14::registerEdition14Windows();
}

} // namespace edition12
