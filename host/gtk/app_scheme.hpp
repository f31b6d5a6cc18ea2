#pragma once

#include <webkit2/webkit2.h>

#include "assets/asset_table.hpp"

namespace snl::gtk {

inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";
// The document is served for "/"; the interface routes by path and has no page for "/index.html".
inline constexpr const char* kAppStartUrl = "app://localhost/";

// Serves the embedded interface on app://localhost/. The table must outlive the context.
void register_app_scheme(WebKitWebContext* context, const assets::AssetTable& table);

}  // namespace snl::gtk
