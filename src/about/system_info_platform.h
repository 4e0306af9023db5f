// SPDX-License-Identifier: MIT
#pragma once

#include "about/system_info.h"

#include <memory>

namespace rowstaking {

/// The machine's registry: on Windows the advapi32 ANSI calls; elsewhere there is no registry
/// and every key fails to open with kRegistryFileNotFound.
std::unique_ptr<Registry> MakeSystemRegistry();

/// The file-existence test on the local disks. On Windows it skips files marked hidden or system;
/// elsewhere files whose name begins with a dot count as hidden.
class DiskFileFinder final : public FileFinder {
public:
    bool OrdinaryFileExists(const std::string& path) const override;
};

} // namespace rowstaking
