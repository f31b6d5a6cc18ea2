#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/origin.hpp"
#include "assets/asset_table.hpp"

namespace snl::gtk {

using app::kAppOrigin;
using app::kAppScheme;
using app::kAppStartUrl;

// Answers a request whose path begins with a route's prefix; `rest` is the path after it.
using StreamRoute = std::function<void(WebKitURISchemeRequest* request, std::string_view rest)>;

// Serves the embedded interface on app://localhost/, and paths under `prefix` through `route` (the
// HTTP client's response bodies). The table must outlive the context.
void register_app_scheme(WebKitWebContext* context, const assets::AssetTable& table, std::string prefix = {},
                         StreamRoute route = {});

}  // namespace snl::gtk
