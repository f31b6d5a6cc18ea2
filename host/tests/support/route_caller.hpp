#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "bridge/dispatcher.hpp"
#include "tests/support/main_loop.hpp"

namespace snl::testing {

// Calls routes the way our own window does, through a dispatcher of just those routes; the
// responder it hands over records the one answer, which may come on a later turn of the main loop.
class RouteCaller {
 public:
  explicit RouteCaller(bridge::Routes routes) : dispatcher_(kKey, std::move(routes)) {}

  bridge::Outcome call(const std::string& command, const nlohmann::json& args = nlohmann::json::object()) {
    auto answer = std::make_shared<std::optional<bridge::Outcome>>();
    const auto request = nlohmann::json{{"key", kKey}, {"command", command}, {"args", args}}.dump();
    dispatcher_.dispatch(request, {"main", "app://localhost/"},
                         [answer](bridge::Outcome outcome) { *answer = std::move(outcome); });
    if (!run_until([&] { return answer->has_value(); })) return bridge::Outcome::failure("no answer");
    return **answer;
  }

 private:
  static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
  bridge::Dispatcher dispatcher_;
};

}  // namespace snl::testing
