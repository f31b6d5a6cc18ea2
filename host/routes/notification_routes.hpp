#pragma once

#include "bridge/route.hpp"
#include "services/notifier.hpp"

namespace snl::routes {

// The one way to show a notification, and the permission questions the page's `Notification` asks.
bridge::Routes notification_routes(const services::Notifications& notifications);

}  // namespace snl::routes
