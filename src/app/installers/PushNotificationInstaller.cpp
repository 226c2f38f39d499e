/*
 * Registers the push notification services, from the connection factory and storage up to the
 * service and the scheduler, with one shared object for each.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "services/notifications/AndroidPushNotificationConnection.h"
#include "services/notifications/PushNotificationFactory.h"
#include "services/notifications/PushNotificationScheduler.h"
#include "services/notifications/PushNotificationService.h"
#include "services/notifications/PushNotificationStorage.h"

namespace Driftwood {

void PushNotificationInstaller::InstallBindings(Container& container) {
    // What is bound is the factory, so code that needs a connection has to get it through this.
    BindInterfacesAsSingleTo<PushNotificationConnectionFactory>(container);
    BindInterfacesAsSingleTo<PushNotificationFactory>(container);
    BindInterfacesAsSingleTo<PushNotificationStorage>(container);
    BindInterfacesAsSingleTo<PushNotificationService>(container);
    BindInterfacesAsSingleTo<PushNotificationScheduler>(container);
}

} // namespace Driftwood
