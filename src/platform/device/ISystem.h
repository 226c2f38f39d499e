#pragma once

#include <string>

namespace Driftwood {

/// The operating system around the game.
class ISystem {
public:
    virtual ~ISystem() = default;

    /// Hands a web, store or mail link to whatever the system opens it with.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// The application is paused after this frame, and the process goes on.
    virtual void MoveToBackground() = 0;
};

/// What the device and the application call themselves.
namespace SystemInfo {

inline constexpr const char* KProductName = "Driftwood";
inline constexpr const char* KApplicationIdentifier = "org.example.driftwood";
inline constexpr const char* KVersion = "1.0.0";

std::string DeviceModel();
std::string OperatingSystem();
/// The same on every run, and says nothing about the machine.
std::string DeviceUniqueIdentifier();
/// What the heap has handed out and not got back.
size_t AllocatedBytes();

} // namespace SystemInfo
} // namespace Driftwood
