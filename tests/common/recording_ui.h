// SPDX-License-Identifier: MIT
#pragma once

#include "common/user_interface.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace rowstaking::testing {

/// A UserInterface that records what the commands show and answers the station range dialog
/// from a script.
class RecordingUi : public UserInterface {
public:
    std::vector<std::string> messages;
    std::vector<std::string> titles;
    bool busy = false;
    int busyChanges = 0;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> offeredRanges;

    /// The answer to the station range dialog: nullopt = Cancel, otherwise RUN with these texts
    /// (an empty optional text = accept what is offered).
    struct RangeAnswer {
        std::optional<std::string> from, to;
    };
    std::optional<RangeAnswer> rangeAnswer = RangeAnswer{};

    void ShowMessage(const std::string& text, const std::string& title = {}) override
    {
        messages.push_back(text);
        titles.push_back(title);
    }
    void SetBusy(bool on) override
    {
        busy = on;
        ++busyChanges;
    }
    void AskStationRange(const std::string& fromText, const std::string& toText, StationRange& range) override
    {
        offeredRanges.emplace_back(fromText, toText);
        if (!rangeAnswer) {
            range.RangeAccepted = 0;
            return;
        }
        range.FromStation = rangeAnswer->from.value_or(fromText);
        range.ToStation = rangeAnswer->to.value_or(toText);
        range.RangeAccepted = 1;
    }
    void ChoosePrinter(PrintingState& printing) override { printing.PrintConfirmed = 0; }
    void OpenReport(const std::string& path) override { opened.push_back(path); }
};

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// Writes `content` byte for byte into a file of the folder and returns its path as text.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path m_path;
};

/// The text of a whole file, byte for byte.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Number of open file descriptors of this process (Linux), to show that a file was closed.
int OpenFileCount();

} // namespace rowstaking::testing
