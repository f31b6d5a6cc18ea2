#include "gtk/download_refusal.hpp"

namespace snl::gtk {
namespace {

void cancel(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

}  // namespace

DownloadRefusal::DownloadRefusal(WebKitWebContext* context)
    : started_(context, g_signal_connect(context, "download-started", G_CALLBACK(cancel), nullptr)) {}

}  // namespace snl::gtk
