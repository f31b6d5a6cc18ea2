#pragma once

#include "bridge/route.hpp"
#include "services/notifier.hpp"

namespace snl::routes {

// The one way to show a notification (a click on one that names an in-app path opens that page), and
// the permission questions the page's `Notification` asks.
bridge::Routes notification_routes(services::Notifications& notifications);

}  // namespace snl::routes
