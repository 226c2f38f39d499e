#pragma once

#include "platform/device/debug/IDebugOptions.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// A category of debug options, which are on the panel from the start of its container to that container's end.
/// A subclass lists its options in its constructor, and is bound with BindCheatContainer.
class CheatContainer : public Implements<IInitializable, IDisposable>, public IOptionContainer {
public:
    void Setup(IDebugOptions& panel) { _panel = &panel; }
    static constexpr auto KInject = &CheatContainer::Setup;

    void Initialize() final { _registration = _panel->AddOptionContainer(*this); }
    void Dispose() final { _registration.Dispose(); }

    std::string_view CategoryName() const final { return _categoryName; }
    const std::vector<DebugOption>& Options() const final { return _options; }
    const Stream<std::string>& PropertyChanged() const final { return _propertyChanged; }

protected:
    explicit CheatContainer(const char* categoryName) : _categoryName(categoryName) {}

    void AddMethod(std::string name, std::function<void()> action, int sortPriority = 0);
    void AddProperty(DebugOption option, int sortPriority = 0);
    /// Edits `field`, which must last as long as this. `names` are those of its enumerators, which count from 0.
    template <class TEnum>
    void AddEnumProperty(std::string name, TEnum& field, std::vector<std::string> names, int sortPriority = 0) {
        const auto get = [&field] { return static_cast<int>(field); };
        const auto set = [&field](int index) { field = static_cast<TEnum>(index); };
        AddProperty(DebugOption::Choice(std::move(name), std::move(names), get, set), sortPriority);
    }
    void RemoveOption(const std::string& name);
    void OnPropertyChanged(const std::string& name) { _propertyChanged.Publish(name); }

private:
    const char* _categoryName;
    IDebugOptions* _panel = nullptr;
    std::vector<DebugOption> _options;
    Subject<std::string> _propertyChanged;
    Subscription _registration;
};

} // namespace Driftwood
