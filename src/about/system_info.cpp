// SPDX-License-Identifier: MIT
#include "about/system_info.h"

#include "common/program_error.h"

#include <array>
#include <exception>

namespace rowstaking {

namespace {

/// Closes an opened key on every way out of the lookup, failures included.
class OpenedKey {
public:
    // Keeps a reference to the registry, so the Registry must outlive this object. Copying is
    // deleted, so a key is closed only by the one object that holds it.
    OpenedKey(Registry& registry, RegistryKey key) : m_registry(registry), m_key(key) {}
    ~OpenedKey() { m_registry.CloseKey(m_key); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

private:
    Registry& m_registry;
    RegistryKey m_key;
};

// Writes the bytes last to first after "&h", as two uppercase hex digits a byte. For example, the
// bytes 0x2A 0x01 0x00 0x00 give "&h0000012A".
std::string HexOfBytesLastFirst(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        const auto byte = static_cast<unsigned char>(*it);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

} // namespace

bool GetKeyValue(Registry& registry, RegistryKey KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal)
{
    RegistryKey key = 0;
    // When the open fails, no key is held, so no closer is made; KeyVal is still cleared.
    if (registry.OpenKey(KeyRoot, KeyName, kKeyRead, key) != kRegistrySuccess) {
        KeyVal.clear();
        return false;
    }
    // Made only after a successful open, so the key is closed on every later return and on the
    // throw below.
    const OpenedKey closer(registry, key);

    std::array<unsigned char, kKeyValueBufferSize> buffer{};
    std::uint32_t type = 0;
    // size goes in as the buffer's capacity and comes back as the count the registry reports. A
    // count above the buffer is treated as an unreadable value.
    std::uint32_t size = kKeyValueBufferSize;
    if (registry.QueryValue(key, SubKeyRef, type, buffer.data(), size) != kRegistrySuccess ||
        size > kKeyValueBufferSize) {
        KeyVal.clear();
        return false;
    }
    // A zero-byte value throws instead of returning, which guarantees value.back() below has a
    // byte to look at.
    if (size == 0) {
        throw ProgramError("The registry value " + SubKeyRef + " of " + KeyName + " is empty");
    }

    std::string value(reinterpret_cast<const char*>(buffer.data()), size);
    // Text values arrive with their terminating NUL.
    if (value.back() == '\0') {
        value.pop_back();
    }

    // For any other type KeyVal keeps whatever it held on entry, yet the result is still true.
    if (type == kRegSz) {
        KeyVal = registry.TextFromRegistry(value);
    } else if (type == kRegDword) {
        KeyVal = HexOfBytesLastFirst(value);
    }
    return true;
}

void StartSysInfo(const SystemInfoTools& tools)
{
    try {
        std::string path;
        // The folder lookup runs only when this path cannot be read. If the path reads but the
        // program fails to start, the code goes straight to the message.
        if (GetKeyValue(tools.registry, kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
            // The registered value names the program itself; it is started as it stands.
            if (tools.launcher.StartProgram(path, {})) {
                return;
            }
        } else if (GetKeyValue(tools.registry, kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                               "MSINFO", path)) {
            // The folder value gets the program name appended, so C:\Tools becomes
            // C:\Tools\MSINFO32.EXE. It must exist as an ordinary file before a start is tried.
            const std::string program = path + "\\MSINFO32.EXE";
            if (tools.files.OrdinaryFileExists(program) && tools.launcher.StartProgram(program, {})) {
                return;
            }
        }
    } catch (const std::exception&) {
        // Any failure along the way means the tool is not available; the message below says so.
    }
    // Reached after every failure, including a caught exception, so the message shows once per
    // call.
    tools.showMessage(kSysInfoUnavailable);
}

} // namespace rowstaking
