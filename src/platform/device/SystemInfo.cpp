#include "platform/device/ISystem.h"

#include <malloc.h>
#include <sys/utsname.h>

namespace Driftwood::SystemInfo {
namespace {

utsname Names() {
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

size_t AllocatedBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace Driftwood::SystemInfo
