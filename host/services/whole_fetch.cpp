/*
 * Runs one blocking curl transfer and gathers its body in memory. The write callback and the
 * caller share a Sink on the stack: the callback fills it and flags an oversized body, and once
 * the transfer ends the flag decides which failure is thrown.
 */
#include "services/whole_fetch.hpp"

#include <stdexcept>

#include "services/curl_handles.hpp"
#include "services/curl_https.hpp"

namespace snl::services {
namespace {

struct Sink {
  std::string body;
  std::size_t max_bytes;
  bool too_large = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  // Checked before appending, so the body never exceeds the limit. With a limit of 10 and 8 bytes
  // held, 2 more fit, while 3 make 11 and are refused. Returning 0 for a non-empty piece makes
  // curl end the transfer.
  if (sink.body.size() + size * count > sink.max_bytes) {
    sink.too_large = true;
    return 0;
  }
  sink.body.append(data, size * count);
  return size * count;
}

}  // namespace

WholeResponse fetch_whole(const std::string& url, const std::optional<std::string>& extra_ca_file,
                          const FetchLimits& limits) {
  CurlEasyPtr easy(curl_easy_init());
  if (!easy) throw std::runtime_error("cannot create an HTTP exchange");
  char error_text[CURL_ERROR_SIZE] = {};
  Sink sink{{}, limits.max_bytes};
  curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
  apply_https_rules(easy.get(), extra_ca_file, error_text);
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, limits.total_seconds);
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1024L);
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, limits.low_speed_seconds);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
  const auto code = curl_easy_perform(easy.get());
  // Comes before the curl code, since a refused piece also surfaces there as a plain write error.
  if (sink.too_large) throw std::runtime_error(url + ": answer larger than allowed");
  if (code != CURLE_OK) throw std::runtime_error(describe_failure(code, error_text));
  WholeResponse response;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(sink.body);
  return response;
}

}  // namespace snl::services
