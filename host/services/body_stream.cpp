#include "services/body_stream.hpp"

#include <gio/gunixinputstream.h>
#include <glib-unix.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace snl::services {
namespace {

class Pump : public std::enable_shared_from_this<Pump> {
 public:
  Pump(HttpClient& client, std::uint64_t id, int fd, BodyEnded ended)
      : client_(client), id_(id), fd_(fd), ended_(std::move(ended)) {}
  Pump(const Pump&) = delete;
  Pump& operator=(const Pump&) = delete;
  ~Pump() {
    if (fd_ >= 0) ::close(fd_);
  }

  void next() {
    client_.read(id_, [self = shared_from_this()](std::variant<BodyChunk, HttpFailure> result) {
      if (auto* failure = std::get_if<HttpFailure>(&result)) return self->end(failure->text);
      auto& chunk = std::get<BodyChunk>(result);
      if (chunk.done) return self->end(std::nullopt);
      self->pending_ = std::move(chunk.bytes);
      self->written_ = 0;
      self->write_some();
    });
  }

 private:
  void write_some() {
    while (written_ < pending_.size()) {
      const auto count =
          ::send(fd_, pending_.data() + written_, pending_.size() - written_, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (count > 0) {
        written_ += static_cast<std::size_t>(count);
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // Resume once the reader has taken some; the watch holds us alive until then.
        auto* held = new std::shared_ptr<Pump>(shared_from_this());
        g_unix_fd_add_full(
            G_PRIORITY_DEFAULT, fd_, G_IO_OUT,
            [](gint, GIOCondition, gpointer data) -> gboolean {
              (*static_cast<std::shared_ptr<Pump>*>(data))->write_some();
              return G_SOURCE_REMOVE;
            },
            held, [](gpointer data) { delete static_cast<std::shared_ptr<Pump>*>(data); });
        return;
      } else if (errno != EINTR) {
        client_.cancel(id_);  // the reader went away
        return end("the body's reader went away");
      }
    }
    next();
  }

  void end(std::optional<std::string> failure) {
    if (fd_ < 0) return;
    ended_(std::move(failure));
    ::close(fd_);
    fd_ = -1;
  }

  HttpClient& client_;
  std::uint64_t id_;
  int fd_;
  BodyEnded ended_;
  std::string pending_;
  std::size_t written_ = 0;
};

}  // namespace

glib::GObjectPtr<GInputStream> stream_body(HttpClient& client, std::uint64_t id, BodyEnded ended) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("cannot open a body stream");
  auto stream = glib::adopt(g_unix_input_stream_new(ends[0], TRUE));
  std::make_shared<Pump>(client, id, ends[1], std::move(ended))->next();
  return stream;
}

}  // namespace snl::services
