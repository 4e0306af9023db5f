// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace rowstaking {

/// Paths travel through the program as UTF-8 text; this makes a filesystem path of one.
inline std::filesystem::path PathFromUtf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace rowstaking
