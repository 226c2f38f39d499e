#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Container.h"

namespace Driftwood {

/// Every configuration asset. They are all read before anything else happens, so a bad one changes no stored file.
class ConfigInstaller {
public:
    /// Throws one line about the first asset that is missing or malformed.
    ConfigInstaller();

    /// Binds each asset under its class and its interfaces. The containers share in keeping them.
    void InstallBindings(Container& container) const {
        for (const auto& bind : _bindings) bind(container);
    }

    template <class T>
    const T& Get() const {
        return *static_cast<const T*>(_assets.at(TypeName<T>()));
    }

private:
    /// Reads assets/config/<name>.json. `others` are assets that T is checked against, after the reader in its
    /// constructor.
    template <class T, class... TOthers>
    const T& Load(std::string_view name, const TOthers&... others) {
        const auto asset = std::make_shared<T>(ConfigReader::Open(name), others...);
        _bindings.emplace_back(
            [asset](Container& container) { container.BindTo<T, T>([asset](Container&) -> T& { return *asset; }); });
        _assets[TypeName<T>()] = asset.get();
        return *asset;
    }

    std::vector<std::function<void(Container&)>> _bindings;
    std::unordered_map<std::string_view, const void*> _assets;
};

} // namespace Driftwood
