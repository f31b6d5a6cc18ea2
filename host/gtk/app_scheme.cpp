#include "gtk/app_scheme.hpp"

#include <libsoup/soup.h>

#include <exception>

#include "ground/glib_handles.hpp"
#include "gtk/content_policy.hpp"

namespace snl::gtk {
namespace {

void finish_with_error(WebKitURISchemeRequest* request, const char* message) {
  glib::GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, message));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

void serve(WebKitURISchemeRequest* request, gpointer user_data) {
  const auto& table = *static_cast<const assets::AssetTable*>(user_data);
  try {
    if (g_strcmp0(webkit_uri_scheme_request_get_http_method(request), "GET") != 0 &&
        g_strcmp0(webkit_uri_scheme_request_get_http_method(request), "HEAD") != 0) {
      finish_with_error(request, "method not allowed");
      return;
    }
    const char* path = webkit_uri_scheme_request_get_path(request);
    auto asset = table.serve(path != nullptr ? path : "/");

    const auto size = static_cast<gint64>(asset.body.size());
    auto stream = glib::stream_taking(std::move(asset.body));
    auto response = glib::adopt(webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_content_type(response.get(), asset.content_type.c_str());
    // The content type alone does not reach Response.headers; the header map does.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", asset.content_type.c_str());
    soup_message_headers_append(headers, "Cache-Control", "no-cache");
    soup_message_headers_append(headers, "Content-Security-Policy", kContentSecurityPolicy);
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response.get());
  } catch (const std::exception& error) {
    finish_with_error(request, error.what());
  }
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const assets::AssetTable& table) {
  webkit_web_context_register_uri_scheme(context, kAppScheme, serve, const_cast<assets::AssetTable*>(&table),
                                         nullptr);
}

}  // namespace snl::gtk
