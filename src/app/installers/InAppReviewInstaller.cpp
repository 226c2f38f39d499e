/*
 * Binds the Google in-app review by its interfaces in the root container, for the whole run.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "services/rateus/GoogleInAppReview.h"

namespace Driftwood {

void InAppReviewInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<GoogleInAppReview>(container);
}

} // namespace Driftwood
