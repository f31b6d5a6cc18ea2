#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/file_dialogs.hpp"

namespace snl::gtk {

using services::FileFilter;
using services::PickedCallback;

// The platform's own open and save dialogs, modal to `parent`; they answer on the main thread.
void show_open_dialog(GtkWindow* parent, const std::vector<FileFilter>& filters, PickedCallback picked);
void show_save_dialog(GtkWindow* parent, const std::vector<FileFilter>& filters,
                      const std::string& default_name, PickedCallback picked);

}  // namespace snl::gtk
