#pragma once

#include <webkit2/webkit2.h>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

// The app never downloads through its web view; a framed page answering with an attachment would
// otherwise save a file of its choosing among the user's files. Every download is cancelled.
class DownloadRefusal {
 public:
  explicit DownloadRefusal(WebKitWebContext* context);

 private:
  glib::SignalConnection started_;
};

}  // namespace snl::gtk
