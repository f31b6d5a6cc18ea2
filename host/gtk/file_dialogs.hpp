#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace snl::gtk {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

// Hears the picked path, or nothing when the user cancels.
using PickedCallback = std::function<void(std::optional<std::string>)>;

// The platform's own open and save dialogs, modal to `parent`; they answer on the main thread.
void show_open_dialog(GtkWindow* parent, const std::vector<FileFilter>& filters, PickedCallback picked);
void show_save_dialog(GtkWindow* parent, const std::vector<FileFilter>& filters,
                      const std::string& default_name, PickedCallback picked);

}  // namespace snl::gtk
