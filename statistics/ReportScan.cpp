/*
 * Recognises item texts without goods directly in their UTF-8 bytes, so no QString is built per
 * item.
 */
#include "statistics/ReportScan.h"

#include <string_view>

namespace statistics {

bool isEmptyItemLine(QByteArrayView itemUtf8) {
    const std::string_view text(itemUtf8.data(), std::size_t(itemUtf8.size()));
    return text.empty() || text.starts_with("\\\\\\\\\\\\\\\\") ||
           text.find("合计") != std::string_view::npos;
}

} // namespace statistics
