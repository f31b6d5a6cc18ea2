#pragma once

namespace snl::ground {

// Where the interface lives: our own scheme, one host. The bridge answers only documents from here.
inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://localhost";
// The document is served for "/"; the interface routes by path and has no page for "/index.html".
inline constexpr const char* kAppStartUrl = "app://localhost/";

}  // namespace snl::ground
