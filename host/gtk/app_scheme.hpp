#pragma once

#include <webkit2/webkit2.h>

#include "assets/asset_table.hpp"
#include "ground/origin.hpp"

namespace snl::gtk {

using ground::kAppOrigin;
using ground::kAppScheme;
using ground::kAppStartUrl;

// Serves the embedded interface on app://localhost/. The table must outlive the context.
void register_app_scheme(WebKitWebContext* context, const assets::AssetTable& table);

}  // namespace snl::gtk
