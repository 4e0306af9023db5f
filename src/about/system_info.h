// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rowstaking {

/// A registry key handle: a predefined root or a key opened below one.
using RegistryKey = std::uintptr_t;

/// The predefined root key of the local machine, as Windows numbers it.
inline constexpr RegistryKey kHKeyLocalMachine = 0x80000002u;

/// Read-only access to a key (READ_CONTROL, query value, enumerate subkeys, notify).
/// A standard user may read the keys under the local machine but not change them, so the
/// lookups ask for no more than this.
inline constexpr std::uint32_t kKeyRead = 0x20019u;

/// Value types.
inline constexpr std::uint32_t kRegSz = 1;    ///< text
inline constexpr std::uint32_t kRegDword = 4; ///< 32-bit number

/// Status codes of the registry calls (the Windows error numbers).
inline constexpr long kRegistrySuccess = 0;
inline constexpr long kRegistryFileNotFound = 2;
inline constexpr long kRegistryAccessDenied = 5;
inline constexpr long kRegistryMoreData = 234;

/// Largest value the lookups read, in bytes.
inline constexpr std::size_t kKeyValueBufferSize = 1024;

/// The message shown whenever the system information tool cannot be started.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

/// The three registry calls the lookups need, shaped like the Windows ANSI calls: each returns
/// kRegistrySuccess or an error number. Strings are UTF-8; an implementation that talks to an
/// ANSI registry converts them.
class Registry {
public:
    virtual ~Registry() = default;

    /// Opens `keyName` below `root` with `access` rights; on success sets `opened`.
    virtual long OpenKey(RegistryKey root, const std::string& keyName, std::uint32_t access, RegistryKey& opened) = 0;

    /// Reads value `valueName` of an open key into `data`, which holds `size` bytes. On success
    /// sets `type` and `size` to the value's type and the number of bytes written. A value longer
    /// than `size` fails with kRegistryMoreData and nothing useful in `data`.
    virtual long QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                            std::uint32_t& size) = 0;

    virtual long CloseKey(RegistryKey key) = 0;

    /// The bytes of a text value as UTF-8 (a registry read through ANSI calls converts from the
    /// ANSI code page; the default keeps the bytes).
    virtual std::string TextFromRegistry(const std::string& bytes) const { return bytes; }
};

/// The file-existence test of the lookup: a search for exactly this name (no wildcards) that
/// finds ordinary files and skips folders, hidden files and system files.
class FileFinder {
public:
    virtual ~FileFinder() = default;
    virtual bool OrdinaryFileExists(const std::string& path) const = 0;
};

/// Starts a program without waiting for it, in a normal window that gets the focus. The
/// program is named directly and its arguments are handed over one by one; no command shell
/// reads them. Returns false when the program could not be started.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

/// What StartSysInfo needs from the platform and the operator.
struct SystemInfoTools {
    Registry& registry;
    const FileFinder& files;
    ProgramLauncher& launcher;
    /// An OK-only message in the program's title.
    std::function<void(const std::string&)> showMessage;
};

/// Reads value `SubKeyRef` of key `KeyName` below `KeyRoot` into `KeyVal`.
///
/// Returns false, with `KeyVal` empty, when the key cannot be opened for reading or the value
/// cannot be read (missing, or longer than kKeyValueBufferSize bytes). Otherwise the value's
/// bytes lose one trailing NUL, and `KeyVal` becomes the text of a kRegSz value, "&h" and the
/// hexadecimal bytes of a kRegDword value (last byte first, two digits a byte), or stays as it
/// came in for any other type; the result is then true.
///
/// @throws ProgramError when the value is reported with zero bytes. Every opened key is closed.
bool GetKeyValue(Registry& registry, RegistryKey KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);

/// Starts the system information tool: from the program path registered for it, or else from
/// MSINFO32.EXE in the shared tools folder registered for it. When neither can be started, or a
/// lookup fails along the way, shows kSysInfoUnavailable once.
void StartSysInfo(const SystemInfoTools& tools);

} // namespace rowstaking
