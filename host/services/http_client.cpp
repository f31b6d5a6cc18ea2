#include "services/http_client.hpp"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/main_thread.hpp"
#include "services/curl_handles.hpp"
#include "services/curl_https.hpp"

namespace snl::services {
namespace {

constexpr const char* kCancelled = "request cancelled";
constexpr int kIdlePollMs = 3'600'000;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

struct HttpClient::Shared : std::enable_shared_from_this<HttpClient::Shared> {
  struct Exchange {
    Shared* owner = nullptr;
    std::uint64_t id = 0;
    HttpRequest request;

    // Owned by the worker thread.
    CurlEasyPtr easy;
    CurlSlistPtr header_list;
    HeaderList pending_headers;
    bool pending_location = false;
    char error_text[CURL_ERROR_SIZE] = {};

    // Guarded by Shared::mutex.
    std::optional<HttpHead> head;
    bool head_taken = false;
    std::optional<BodyFile> body;  // written by the worker thread until finished
    bool finished = false;
    std::optional<std::string> failure;
    HeadCallback on_head;
    BodyCallback on_body;
  };
  enum class Order { kStart, kCancel };

  HttpClientSettings settings;
  CurlMultiPtr multi{curl_multi_init()};

  std::mutex mutex;
  bool closing = false;
  std::uint64_t next_id = 1;
  std::map<std::uint64_t, std::shared_ptr<Exchange>> exchanges;  // what the page can still reach
  std::deque<std::pair<Order, std::shared_ptr<Exchange>>> orders;

  // Caller holds the mutex.
  void order(Order what, std::shared_ptr<Exchange> exchange) {
    orders.emplace_back(what, std::move(exchange));
    curl_multi_wakeup(multi.get());
  }

  // Hands out what the page is waiting for; main thread only.
  void settle(std::uint64_t id) {
    std::function<void()> deliver;
    {
      std::lock_guard lock(mutex);
      const auto found = exchanges.find(id);
      if (found == exchanges.end()) return;
      auto& exchange = *found->second;
      if (exchange.on_head && exchange.head) {
        deliver = [callback = std::move(exchange.on_head), head = *exchange.head] { callback(head); };
        exchange.on_head = nullptr;
        exchange.head_taken = true;
      } else if (exchange.on_head && exchange.finished) {
        deliver = [callback = std::move(exchange.on_head), text = exchange.failure.value_or("no response")] {
          callback(HttpFailure{text});
        };
        exchanges.erase(found);
      } else if (exchange.on_body && exchange.finished && exchange.failure) {
        deliver = [callback = std::move(exchange.on_body), text = *exchange.failure] {
          callback(HttpFailure{text});
        };
        exchanges.erase(found);
      } else if (exchange.on_body && exchange.finished) {
        // Shared only so the delivery can be a std::function; nobody else holds it.
        deliver = [callback = std::move(exchange.on_body),
                   body = std::make_shared<BodyFile>(std::move(*exchange.body))] {
          std::variant<HttpBody, HttpFailure> result = HttpFailure{};
          try {
            result = std::move(*body).finish();
          } catch (const std::system_error& error) {
            result = HttpFailure{error.what()};
          }
          callback(std::move(result));
        };
        exchanges.erase(found);
      }
    }
    if (deliver) deliver();
  }

  // Worker thread: lets the main thread hand out whatever is now ready.
  void wake_main(std::uint64_t id) {
    platform::run_on_main([weak = weak_from_this(), id] {
      if (auto shared = weak.lock()) shared->settle(id);
    });
  }

  static std::size_t on_header_line(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      exchange.pending_headers.clear();
      exchange.pending_location = false;
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      auto name = lower(trim(line.substr(0, colon)));
      exchange.pending_location = exchange.pending_location || name == "location";
      exchange.pending_headers.emplace_back(std::move(name), trim(line.substr(colon + 1)));
    } else if (trim(line).empty()) {
      exchange.owner->end_of_head(exchange);
    }
    return size * count;
  }

  // A blank line ends a head: an interim answer or a redirect hop, or the head the page gets.
  void end_of_head(Exchange& exchange) {
    long status = 0;
    curl_easy_getinfo(exchange.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || (status >= 300 && status < 400 && exchange.pending_location)) return;
    char* url = nullptr;
    curl_easy_getinfo(exchange.easy.get(), CURLINFO_EFFECTIVE_URL, &url);
    HttpHead head{status, std::move(exchange.pending_headers), url != nullptr ? url : exchange.request.url};
    {
      std::lock_guard lock(mutex);
      if (exchange.head) return;  // trailers
      exchange.head = std::move(head);
    }
    wake_main(exchange.id);
  }

  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    return exchange.owner->take_body(exchange, std::string_view(data, size * count));
  }

  // Worker thread; the body is its own until the exchange has finished.
  std::size_t take_body(Exchange& exchange, std::string_view bytes) {
    std::string failure;
    if (exchange.body->size() + bytes.size() > settings.max_body_bytes) {
      failure = "response body larger than " + std::to_string(settings.max_body_bytes >> 20) + " MiB";
    } else {
      try {
        exchange.body->append(bytes);
        return bytes.size();
      } catch (const std::system_error& error) {
        failure = error.what();
      }
    }
    std::lock_guard lock(mutex);
    exchange.failure = std::move(failure);
    return 0;  // aborts the transfer
  }

  void configure(Exchange& exchange) {
    exchange.body.emplace();
    exchange.easy.reset(curl_easy_init());
    if (!exchange.easy) throw std::runtime_error("cannot create an HTTP exchange");
    CURL* easy = exchange.easy.get();
    const auto& request = exchange.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    apply_https_rules(easy, settings.extra_ca_file, exchange.error_text);
    if (request.method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.body && request.method != "GET" && request.method != "HEAD") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
      const auto line = value.empty() ? name + ";" : name + ": " + value;
      curl_slist* longer = curl_slist_append(exchange.header_list.get(), line.c_str());
      if (longer == nullptr) throw std::runtime_error("out of memory");
      exchange.header_list.release();
      exchange.header_list.reset(longer);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.header_list.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Shared::on_header_line);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Shared::on_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &exchange);
  }

  void finish(Exchange& exchange, CURLcode code) {
    {
      std::lock_guard lock(mutex);
      exchange.finished = true;
      if (code != CURLE_OK && !exchange.failure)
        exchange.failure = describe_failure(code, exchange.error_text);
    }
    wake_main(exchange.id);
  }
};

HttpClient::HttpClient(HttpClientSettings settings) : shared_(std::make_shared<Shared>()) {
  if (!shared_->multi) throw std::runtime_error("cannot start the HTTP client");
  shared_->settings = std::move(settings);
  worker_ = std::thread([this] { run_transfers(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->closing = true;
    shared_->exchanges.clear();
    curl_multi_wakeup(shared_->multi.get());
  }
  worker_.join();
}

std::uint64_t HttpClient::send(HttpRequest request) {
  auto exchange = std::make_shared<Shared::Exchange>();
  exchange->owner = shared_.get();
  exchange->request = std::move(request);
  std::lock_guard lock(shared_->mutex);
  exchange->id = shared_->next_id++;
  shared_->exchanges.emplace(exchange->id, exchange);
  shared_->order(Shared::Order::kStart, exchange);
  return exchange->id;
}

void HttpClient::head(std::uint64_t id, HeadCallback on_head) {
  bool waiting = false;
  {
    std::lock_guard lock(shared_->mutex);
    const auto found = shared_->exchanges.find(id);
    if (found != shared_->exchanges.end() && !found->second->head_taken && !found->second->on_head) {
      found->second->on_head = std::move(on_head);
      waiting = true;
    }
  }
  if (!waiting) return on_head(HttpFailure{"no such request"});
  shared_->settle(id);
}

void HttpClient::read_body(std::uint64_t id, BodyCallback on_body) {
  bool waiting = false;
  {
    std::lock_guard lock(shared_->mutex);
    const auto found = shared_->exchanges.find(id);
    if (found != shared_->exchanges.end() && found->second->head_taken && !found->second->on_body) {
      found->second->on_body = std::move(on_body);
      waiting = true;
    }
  }
  if (!waiting) return on_body(HttpFailure{"no such response body"});
  shared_->settle(id);
}

void HttpClient::cancel(std::uint64_t id) {
  HeadCallback on_head;
  BodyCallback on_body;
  {
    std::lock_guard lock(shared_->mutex);
    const auto found = shared_->exchanges.find(id);
    if (found == shared_->exchanges.end()) return;
    on_head = std::move(found->second->on_head);
    on_body = std::move(found->second->on_body);
    shared_->order(Shared::Order::kCancel, found->second);
    shared_->exchanges.erase(found);
  }
  if (on_head) on_head(HttpFailure{kCancelled});
  if (on_body) on_body(HttpFailure{kCancelled});
}

void HttpClient::cancel_all() {
  std::vector<std::uint64_t> ids;
  {
    std::lock_guard lock(shared_->mutex);
    for (const auto& [id, exchange] : shared_->exchanges) ids.push_back(id);
  }
  for (const auto id : ids) cancel(id);
}

void HttpClient::run_transfers() {
  auto& shared = *shared_;
  std::map<CURL*, std::shared_ptr<Shared::Exchange>> running;
  const auto stop = [&](const std::shared_ptr<Shared::Exchange>& exchange) {
    if (!exchange->easy) return;
    curl_multi_remove_handle(shared.multi.get(), exchange->easy.get());
    running.erase(exchange->easy.get());
  };
  for (;;) {
    std::deque<std::pair<Shared::Order, std::shared_ptr<Shared::Exchange>>> orders;
    {
      std::lock_guard lock(shared.mutex);
      if (shared.closing) break;
      orders.swap(shared.orders);
    }
    for (auto& [what, exchange] : orders) {
      if (what == Shared::Order::kStart) {
        try {
          shared.configure(*exchange);
          curl_multi_add_handle(shared.multi.get(), exchange->easy.get());
          running.emplace(exchange->easy.get(), exchange);
        } catch (const std::exception& error) {
          {
            std::lock_guard lock(shared.mutex);
            exchange->finished = true;
            exchange->failure = error.what();
          }
          shared.wake_main(exchange->id);
        }
      } else {
        stop(exchange);
      }
    }
    int active = 0;
    curl_multi_perform(shared.multi.get(), &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(shared.multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto found = running.find(message->easy_handle);
      if (found == running.end()) continue;
      auto exchange = found->second;
      shared.finish(*exchange, message->data.result);
      stop(exchange);
    }
    // Sleeps until a transfer needs curl or an order wakes it (curl shortens the wait to its own
    // timers); an idle client does not wake on its own.
    curl_multi_poll(shared.multi.get(), nullptr, 0, kIdlePollMs, nullptr);
  }
  for (auto& [easy, exchange] : running) curl_multi_remove_handle(shared.multi.get(), easy);
}

}  // namespace snl::services
