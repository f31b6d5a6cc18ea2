#pragma once

namespace snl::gtk {

// Sent with every document of ours. Scripts and styles come only from the app; pictures and media
// from https (and data or blob addresses the page makes); frames only from https; the page talks
// only to our own scheme, where the host answers.
inline constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; font-src 'self' data:; "
    "img-src 'self' https: data: blob:; media-src 'self' https: data: blob:; frame-src https:; "
    "connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

}  // namespace snl::gtk
