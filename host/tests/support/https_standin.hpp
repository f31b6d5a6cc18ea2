#pragma once

#include <gio/gio.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "ground/glib_handles.hpp"
#include "tests/support/temp_dir.hpp"

namespace snl::testing {

// A throw-away CA and a loopback HTTPS server whose certificate it signed (made with openssl now),
// serving the routes of https_standin.py, and the files of `files` under /files/ when given.
class HttpsStandIn {
 public:
  explicit HttpsStandIn(const std::string& files = "") {
    const auto dir = folder_.path().string();
    const std::string script = "cd '" + dir + "' && " +
                               "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=Test CA' "
                               "-addext basicConstraints=critical,CA:TRUE -keyout ca.key -out ca.pem && "
                               "openssl req -newkey rsa:2048 -nodes -subj /CN=localhost -keyout server.key "
                               "-out server.csr && "
                               "printf 'subjectAltName=IP:127.0.0.1\\n' > server.ext && "
                               "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial "
                               "-days 1 -extfile server.ext -out server.pem";
    if (std::system(("(" + script + ") >/dev/null 2>&1").c_str()) != 0)
      throw std::runtime_error("openssl could not make the test certificates");
    GError* raw = nullptr;
    // Debian's interpreter itself, not a wrapper that would outlive a kill. The server ends when its
    // standard input closes, so it cannot outlive this process even after a crash, and it holds
    // none of the test runner's pipes.
    const auto flags = static_cast<GSubprocessFlags>(
        G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE);
    process_ = glib::adopt(g_subprocess_new(flags, &raw, "/usr/bin/python3", SNL_STANDIN_SCRIPT,
                                            (dir + "/server.pem").c_str(), (dir + "/server.key").c_str(),
                                            files.empty() ? nullptr : files.c_str(), nullptr));
    const glib::GErrorPtr error(raw);
    if (!process_) throw std::runtime_error(error ? error->message : "cannot start the stand-in");
    auto lines = glib::adopt(g_data_input_stream_new(g_subprocess_get_stdout_pipe(process_.get())));
    glib::GCharPtr line(g_data_input_stream_read_line(lines.get(), nullptr, nullptr, nullptr));
    if (!line) throw std::runtime_error("the stand-in did not start");
    origin_ = std::string("https://127.0.0.1:") + line.get();
  }
  HttpsStandIn(const HttpsStandIn&) = delete;
  HttpsStandIn& operator=(const HttpsStandIn&) = delete;
  ~HttpsStandIn() {
    g_subprocess_force_exit(process_.get());
    g_subprocess_wait(process_.get(), nullptr, nullptr);
  }

  std::string url(const std::string& path) const { return origin_ + path; }
  std::string ca_file() const { return (folder_.path() / "ca.pem").string(); }

 private:
  TempDir folder_;
  glib::GObjectPtr<GSubprocess> process_;
  std::string origin_;
};

}  // namespace snl::testing
