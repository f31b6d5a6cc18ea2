#include "platform/certificate_bundle.hpp"

#include <gio/gio.h>

#include "ground/glib_handles.hpp"

namespace snl::platform {

std::vector<std::string> certificates_signed_within(const std::string& bundle_file) {
  std::vector<std::string> signed_within;
  GList* list = g_tls_certificate_list_new_from_file(bundle_file.c_str(), nullptr);
  for (GList* item = list; item != nullptr; item = item->next) {
    auto* certificate = G_TLS_CERTIFICATE(item->data);
    for (GList* issuer = list; issuer != nullptr; issuer = issuer->next) {
      if (issuer == item ||
          g_tls_certificate_verify(certificate, nullptr, G_TLS_CERTIFICATE(issuer->data)) != 0)
        continue;
      gchar* pem = nullptr;
      g_object_get(certificate, "certificate-pem", &pem, nullptr);
      const glib::GCharPtr owned(pem);
      if (owned) signed_within.emplace_back(owned.get());
      break;
    }
  }
  g_list_free_full(list, g_object_unref);
  return signed_within;
}

}  // namespace snl::platform
