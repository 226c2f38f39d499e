#pragma once

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Driftwood {

class LocalDebugOptions;
class ScrollView;

/// The corner button, and the panel that it opens: a tab for each category over a list of that category's options.
class DebugOptionsView final : public Behaviour, public IView {
public:
    DebugOptionsView(Node& node, const LocalDebugOptions& options);

    void LateUpdate() override;

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    void SetOpen(bool open);
    void Select(const std::string& category);
    void ListCategories();
    void ListOptions();

    const LocalDebugOptions& _options;
    Node& _corner;
    Node& _panel;
    Node& _paper;
    Node& _tabs;
    ScrollView& _list;
    std::string _category;
    bool _stale = false;
    std::vector<Subscription> _subscriptions;
    std::vector<Subscription> _tabClicks;
};

} // namespace Driftwood
