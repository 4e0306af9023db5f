// SPDX-License-Identifier: MIT
#include "common/recording_ui.h"

#include <atomic>
#include <random>
#include <sstream>
#include <unistd.h>

namespace rowstaking::testing {

TempFolder::TempFolder()
{
    // The process id, a counter shared by every folder of the process and a random number together
    // keep names apart across parallel test processes, folders made in one process, and reruns
    // that reuse a process id.
    static std::atomic<int> counter{0};
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() /
             ("rowstaking-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Owner permissions are added back first, so a test that made the folder read-only does not
    // stop its removal; errors go into ec, so the destructor never throws.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const
{
    const auto file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written and closed before its path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Streaming rdbuf copies every byte; a file that cannot be opened gives an empty string, not
    // an error.
    text << file.rdbuf();
    return text.str();
}

int OpenFileCount()
{
    int count = 0;
    // Each entry is one open descriptor, the iterator's own included, so only compare counts taken
    // this same way.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

} // namespace rowstaking::testing
