// SPDX-License-Identifier: MIT
#include "about/system_info_platform.h"

#include "common/file_paths.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace rowstaking {

namespace {

#ifdef _WIN32

// Converts in two calls. The first, with no buffer, returns the length needed in wide characters;
// the second fills a string of that length. Empty input returns early because the conversion call
// rejects a zero-length source.
std::wstring WideFrom(const std::string& text, UINT codePage)
{
    if (text.empty()) {
        return {};
    }
    const int length = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// Works the same two-call way as WideFrom, sizing the narrow string first and then filling it.
std::string NarrowTo(const std::wstring& wide, UINT codePage)
{
    if (wide.empty()) {
        return {};
    }
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
}

// Goes from UTF-8 to ANSI by way of UTF-16, because these Windows calls convert only between a
// code page and wide text.
std::string AnsiFromUtf8(const std::string& text)
{
    return NarrowTo(WideFrom(text, CP_UTF8), CP_ACP);
}

// The local machine constant maps to the predefined HKEY. Any other value is taken as a handle
// that OpenKey earlier stored as an integer.
HKEY HandleOf(RegistryKey key)
{
    return key == kHKeyLocalMachine ? HKEY_LOCAL_MACHINE : reinterpret_cast<HKEY>(key);
}

/// The registry through the ANSI calls of advapi32: key and value names go out in the ANSI
/// code page, text values come back from it.
class WindowsRegistry final : public Registry {
public:
    long OpenKey(RegistryKey root, const std::string& keyName, std::uint32_t access, RegistryKey& opened) override
    {
        HKEY handle = nullptr;
        const LONG status = RegOpenKeyExA(HandleOf(root), AnsiFromUtf8(keyName).c_str(), 0, access, &handle);
        // On failure, opened is set to 0, so the caller is never left holding a handle that was
        // not opened.
        opened = status == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(handle) : 0;
        return status;
    }

    long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override
    {
        DWORD valueType = 0;
        // The capacity goes in. The API rewrites valueSize with the bytes written, or with the
        // size needed when the buffer is too small.
        DWORD valueSize = size;
        const LONG status =
            RegQueryValueExA(HandleOf(key), AnsiFromUtf8(valueName).c_str(), nullptr, &valueType, data, &valueSize);
        // type and size are written back even when the call fails; GetKeyValue looks at the status
        // before trusting them.
        type = valueType;
        size = valueSize;
        return status;
    }

    long CloseKey(RegistryKey key) override { return RegCloseKey(HandleOf(key)); }

    // Reverses AnsiFromUtf8: ANSI bytes go to UTF-16, then to UTF-8.
    std::string TextFromRegistry(const std::string& bytes) const override
    {
        return NarrowTo(WideFrom(bytes, CP_ACP), CP_UTF8);
    }
};

#else

/// No registry on this platform: nothing is ever found.
class AbsentRegistry final : public Registry {
public:
    // Always reports file not found, so GetKeyValue returns false and StartSysInfo ends at its
    // message.
    long OpenKey(RegistryKey, const std::string&, std::uint32_t, RegistryKey& opened) override
    {
        opened = 0;
        return kRegistryFileNotFound;
    }
    long QueryValue(RegistryKey, const std::string&, std::uint32_t&, unsigned char*, std::uint32_t&) override
    {
        return kRegistryFileNotFound;
    }
    // Nothing is ever opened here, so closing always succeeds.
    long CloseKey(RegistryKey) override { return kRegistrySuccess; }
};

#endif

} // namespace

// The implementation is chosen at compile time. Callers see only the Registry interface, so
// GetKeyValue runs unchanged on both platforms.
std::unique_ptr<Registry> MakeSystemRegistry()
{
#ifdef _WIN32
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<AbsentRegistry>();
#endif
}

bool DiskFileFinder::OrdinaryFileExists(const std::string& path) const
{
    const std::filesystem::path file = PathFromUtf8(path);
#ifdef _WIN32
    // GetFileAttributesW takes the name literally: no wildcards are expanded.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    // The file fails if it has the directory, hidden or system attribute. Any other attribute is
    // ignored, so a read-only file still counts as ordinary.
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
#else
    // A leading dot stands in for the hidden attribute. An empty file name, as in a path ending in
    // a separator, is refused.
    const std::string name = file.filename().string();
    if (name.empty() || name.front() == '.') {
        return false;
    }
    std::error_code error;
    // The error_code overload turns a failed query into false instead of throwing.
    return std::filesystem::is_regular_file(file, error);
#endif
}

} // namespace rowstaking
