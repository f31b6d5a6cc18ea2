#include "gtk/file_dialogs.hpp"

#include <memory>

#include "ground/glib_handles.hpp"

namespace snl::gtk {
namespace {

struct Pending {
  glib::GObjectPtr<GtkFileChooserNative> dialog;
  PickedCallback picked;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  std::optional<std::string> path;
  if (response == GTK_RESPONSE_ACCEPT) {
    glib::GCharPtr name(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
    if (name) path = name.get();
  }
  g_signal_handlers_disconnect_by_data(dialog, data);
  pending->picked(std::move(path));
}

void show(GtkWindow* parent, GtkFileChooserAction action, const std::vector<FileFilter>& filters,
          const std::string* default_name, PickedCallback picked) {
  const bool saving = action == GTK_FILE_CHOOSER_ACTION_SAVE;
  auto pending = std::make_unique<Pending>();
  pending->dialog = glib::adopt(gtk_file_chooser_native_new(saving ? "Simpan berkas" : "Buka berkas", parent,
                                                            action, saving ? "_Simpan" : "_Buka", "_Batal"));
  auto* chooser = GTK_FILE_CHOOSER(pending->dialog.get());
  for (const auto& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const auto& extension : filter.extensions)
      gtk_file_filter_add_pattern(gtk_filter, ("*." + extension).c_str());
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
  }
  if (saving) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    if (default_name != nullptr) gtk_file_chooser_set_current_name(chooser, default_name->c_str());
  }
  pending->picked = std::move(picked);
  auto* dialog = GTK_NATIVE_DIALOG(pending->dialog.get());
  gtk_native_dialog_set_modal(dialog, TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending.release());
  gtk_native_dialog_show(dialog);
}

}  // namespace

void show_open_dialog(GtkWindow* parent, const std::vector<FileFilter>& filters, PickedCallback picked) {
  show(parent, GTK_FILE_CHOOSER_ACTION_OPEN, filters, nullptr, std::move(picked));
}

void show_save_dialog(GtkWindow* parent, const std::vector<FileFilter>& filters,
                      const std::string& default_name, PickedCallback picked) {
  show(parent, GTK_FILE_CHOOSER_ACTION_SAVE, filters, &default_name, std::move(picked));
}

}  // namespace snl::gtk
