#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace snl::services {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

// Hears the picked path, or nothing when the user cancels.
using PickedCallback = std::function<void(std::optional<std::string>)>;

struct FileDialogRequest {
  bool save = false;
  std::vector<FileFilter> filters;
  std::string default_name;  // save dialogs only
};

// Shows an open or save dialog and answers on the main thread once the user has chosen.
using ShowFileDialog = std::function<void(const FileDialogRequest& request, PickedCallback picked)>;

}  // namespace snl::services
