#pragma once

#include <webkit2/webkit2.h>

#include "app/origin.hpp"
#include "assets/asset_table.hpp"

namespace snl::gtk {

using app::kAppOrigin;
using app::kAppScheme;
using app::kAppStartUrl;

// Serves the embedded interface on app://localhost/. The table must outlive the context.
void register_app_scheme(WebKitWebContext* context, const assets::AssetTable& table);

}  // namespace snl::gtk
