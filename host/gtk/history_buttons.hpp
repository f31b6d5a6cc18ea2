#pragma once

#include <webkit2/webkit2.h>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

// The mouse's side buttons step back and forward through the view's history. WebKitGTK 2.50 hands
// them to the page as a primary button with no button flags, both alike, so the page cannot tell
// them apart; the view takes them here instead and the page never sees them.
class HistoryButtons {
 public:
  explicit HistoryButtons(WebKitWebView* view);

 private:
  glib::SignalConnection press_;
  glib::SignalConnection release_;
};

}  // namespace snl::gtk
