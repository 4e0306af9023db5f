// SPDX-License-Identifier: MIT
#pragma once

#include "common/run_state.h"

#include <string>

namespace rowstaking {

/// The report commands' one contact with the operator. The main window implements it with
/// message boxes, the mouse pointer and the modal dialogs; the CLI with stderr and its options;
/// tests with a recorder.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    /// An OK-only message without an icon; `title` empty means the program's title.
    virtual void ShowMessage(const std::string& text, const std::string& title = {}) = 0;

    /// The busy (hourglass) pointer on or off.
    virtual void SetBusy(bool busy) = 0;

    /// The station range dialog: offers `fromText` and `toText`, and on RUN stores the edited
    /// texts untrimmed with RangeAccepted 1; on Cancel (or the close box) sets RangeAccepted 0
    /// and leaves the texts alone.
    virtual void AskStationRange(const std::string& fromText, const std::string& toText, StationRange& range) = 0;

    /// The printer selection dialog: on Print sets PrintConfirmed 1, PrinterName and
    /// PrintFontName and makes that printer current; on Cancel sets PrintConfirmed 0 only.
    virtual void ChoosePrinter(PrintingState& printing) = 0;

    /// Opens the written report in the desktop's text viewer, without waiting for it.
    virtual void OpenReport(const std::string& path) = 0;
};

} // namespace rowstaking
