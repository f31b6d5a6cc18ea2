#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace snl::bridge {

// What a call answers: a JSON value, or a text the page gets as `{ text, pieces }` without any JSON
// around it (a large body is neither escaped nor parsed), or the failure's plain text. `pieces`
// counts the earlier parts of the same text that went to the page ahead of the answer.
struct Outcome {
  bool ok = true;
  nlohmann::json value;
  std::string error;
  std::optional<std::string> text;
  std::size_t pieces = 0;

  static Outcome success(nlohmann::json value = nullptr) { return {true, std::move(value), {}, {}}; }
  // `text` must be valid UTF-8.
  static Outcome success_text(std::string text, std::size_t pieces = 0) {
    return {true, nullptr, {}, std::move(text), pieces};
  }
  static Outcome failure(std::string text) { return {false, nullptr, std::move(text), {}}; }
};

// Receives a call's outcome exactly once, on the main thread.
using Responder = std::function<void(Outcome)>;

}  // namespace snl::bridge
