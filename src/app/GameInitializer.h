#pragma once

#include "app/SplashView.h"
#include "app/installers/ConfigInstaller.h"
#include "platform/di/ContainerContext.h"

namespace Driftwood {

/// Takes the application from the splash to its first scene. It stays on, as the home of the root container.
class GameInitializer final : public Component {
public:
    GameInitializer(Node& node, ConfigInstaller configuration, SplashView& splash)
        : Component(node), _configuration(std::move(configuration)), _splash(splash) {}

    Task<> Start();

private:
    Task<> LoadNormal();
    Task<> LoadTestLevel();
    Task<> InitializeAnalytics();
    void CreateRootContext();
    Task<> LoadInitialScene(int sceneIndex);

    ConfigInstaller _configuration;
    Handle<SplashView> _splash;
    Handle<ContainerContext> _rootContext;
};

} // namespace Driftwood
