/*
 * Declares what code may ask about the platform and the build, with the platform tests all derived
 * from the one virtual Platform(), so an implementation supplies just that value and the tests
 * can't disagree.
 */
#pragma once

#include "platform/Engine.h"

namespace Driftwood {

class IPlatformProvider {
public:
    virtual ~IPlatformProvider() = default;

    virtual RuntimePlatform Platform() const = 0;

    bool IsMobile() const { return IsAndroid() || IsIos(); }
    bool IsAndroid() const { return Platform() == RuntimePlatform::Android; }
    bool IsIos() const { return Platform() == RuntimePlatform::IPhonePlayer; }
    bool IsEditor() const { return Platform() == RuntimePlatform::Editor; }
};

class IEnvironmentProvider {
public:
    virtual ~IEnvironmentProvider() = default;

    virtual bool IsDebugBuild() const = 0;
};

} // namespace Driftwood
