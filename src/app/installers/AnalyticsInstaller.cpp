/*
 * Binds the analytics service and its tracking models as single instances in the savegame
 * container, so they are rebuilt with it.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "services/analytics/AdsTrackingModel.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/LoadingTimeService.h"
#include "services/analytics/SessionTrackingModel.h"
#include "services/analytics/TransactionTrackingModel.h"

namespace Driftwood {

void AnalyticsInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<AnalyticsService>(container);
    BindInterfacesAsSingleTo<AdsTrackingModel>(container);
    BindInterfacesAsSingleTo<TransactionTrackingModel>(container);
    BindInterfacesAsSingleTo<SessionTrackingModel>(container);
    // This one is not built by the container: the instance comes from LoadingTimeService itself
    // and is only injected and bound.
    BindInterfacesToInjectedInstance(container, LoadingTimeService::Instance());
}

} // namespace Driftwood
