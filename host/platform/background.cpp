#include "platform/background.hpp"

#include <gio/gio.h>

#include <exception>
#include <memory>

#include "ground/glib_handles.hpp"

namespace snl::platform {
namespace {

struct Job {
  std::function<bridge::Outcome()> work;
  bridge::Responder respond;
  bridge::Outcome outcome;
};

void work_in_thread(GTask*, gpointer, gpointer data, GCancellable*) {
  auto& job = *static_cast<Job*>(data);
  try {
    job.outcome = job.work();
  } catch (const std::exception& error) {
    job.outcome = bridge::Outcome::failure(error.what());
  }
}

void done_on_main(GObject*, GAsyncResult* result, gpointer) {
  auto& job = *static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
  job.respond(std::move(job.outcome));
}

}  // namespace

void run_in_background(std::function<bridge::Outcome()> work, bridge::Responder respond) {
  auto job = std::make_unique<Job>(Job{std::move(work), std::move(respond), {}});
  auto task = glib::adopt(g_task_new(nullptr, nullptr, done_on_main, nullptr));
  g_task_set_task_data(task.get(), job.release(), [](gpointer data) { delete static_cast<Job*>(data); });
  g_task_run_in_thread(task.get(), work_in_thread);
}

}  // namespace snl::platform
