#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace snl::bridge {

// What a call answers: a JSON value, or the failure's plain text.
struct Outcome {
  bool ok = true;
  nlohmann::json value;
  std::string error;

  static Outcome success(nlohmann::json value = nullptr) { return {true, std::move(value), {}}; }
  static Outcome failure(std::string text) { return {false, nullptr, std::move(text)}; }
};

// Receives a call's outcome exactly once, on the main thread.
using Responder = std::function<void(Outcome)>;

}  // namespace snl::bridge
