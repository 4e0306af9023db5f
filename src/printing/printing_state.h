// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rowstaking {

/// The values the print job, the page layout and the printer selection dialog share. They live
/// for the whole run and are not cleared between print jobs.
struct PrintingState {
    std::int32_t SheetCount = 0;
    std::int32_t CurrentSheet = 0;
    /// Entry k-1 holds the first report row of sheet k; after sheet k entry k holds the row after its last.
    /// It starts with 251 entries and grows when a job has more sheets, so long reports print whole.
    std::vector<std::int32_t> SheetFirstRow = std::vector<std::int32_t>(251);
    std::int32_t PrintConfirmed = 0; ///< 1 after Print in the printer dialog, 0 after Cancel
    std::string PrinterName;
    std::string PrintFontName;
    std::int32_t PageColumns = 0;
    std::int32_t PageLines = 0;
};

} // namespace rowstaking
