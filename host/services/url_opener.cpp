/*
 * Launches the default application for an address through GIO, and on failure returns GLib's
 * message or a fallback text naming the address.
 */
#include "services/url_opener.hpp"

#include <gio/gio.h>

#include "ground/glib_handles.hpp"

namespace snl::services {

std::optional<std::string> open_with_default_handler(const std::string& url) {
  GError* raw = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &raw)) return std::nullopt;
  const glib::GErrorPtr error(raw);
  return error ? std::string(error->message) : std::string("cannot open ") + url;
}

}  // namespace snl::services
