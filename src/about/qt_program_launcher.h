// SPDX-License-Identifier: MIT
#pragma once

#include "about/system_info.h"

namespace rowstaking {

/// Starts programs as detached processes: the program and each argument are handed to the
/// operating system as they are, never through a command shell.
class QtProgramLauncher final : public ProgramLauncher {
public:
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
};

} // namespace rowstaking
