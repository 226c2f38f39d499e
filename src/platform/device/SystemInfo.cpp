/*
 * Answers from uname and the heap's own statistics, asking afresh on each call.
 */
#include "platform/device/ISystem.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

namespace Driftwood::SystemInfo {
namespace {

utsname Names() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string DeviceModel() {
    return std::string{"Desktop "} + Names().machine;
}

std::string OperatingSystem() {
    const utsname names = Names();
    return std::string{names.sysname} + " " + names.release;
}

std::string DeviceUniqueIdentifier() {
    return fmt::format("{:016x}", std::hash<std::string>{}(std::string{KApplicationIdentifier} + Names().nodename));
}

size_t AllocatedBytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped separately and are missing from uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
}

} // namespace Driftwood::SystemInfo
