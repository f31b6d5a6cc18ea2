#include "bridge/dispatcher.hpp"

#include <exception>
#include <memory>
#include <stdexcept>

#include "bridge/request.hpp"

namespace snl::bridge {
namespace {

// Compares in time independent of where the texts differ.
bool same_key(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

// Makes sure a handler that both answers and then throws is heard only once.
Responder once(Responder respond) {
  auto answered = std::make_shared<bool>(false);
  return [respond = std::move(respond), answered](Outcome outcome) {
    if (*answered) return;
    *answered = true;
    respond(std::move(outcome));
  };
}

}  // namespace

Dispatcher::Dispatcher(std::string launch_key, Routes routes) : launch_key_(std::move(launch_key)) {
  for (auto& route : routes) {
    const std::string name = route.name;
    if (!routes_.try_emplace(name, std::move(route)).second)
      throw std::logic_error("route declared twice: " + name);
  }
}

void Dispatcher::dispatch(std::string_view request_text, const ground::Caller& caller,
                          Responder respond) const noexcept {
  Responder answer;
  try {
    answer = once(std::move(respond));
    route(request_text, caller, answer);
  } catch (const std::exception& error) {
    if (answer) answer(Outcome::failure(error.what()));
  } catch (...) {
    if (answer) answer(Outcome::failure("unexpected failure"));
  }
}

void Dispatcher::route(std::string_view request_text, const ground::Caller& caller,
                       const Responder& respond) const {
  auto decoded = decode_request(request_text);
  if (auto* problem = std::get_if<std::string>(&decoded)) return respond(Outcome::failure(*problem));
  const auto& request = std::get<Request>(decoded);
  if (!same_key(request.key, launch_key_)) return respond(Outcome::failure("invalid bridge key"));

  // Nothing answers a frame or a foreign document, not even the host commands.
  if (auto refusal = ground::refuse_caller(caller)) return respond(Outcome::failure(*refusal));

  const auto found = routes_.find(request.command);
  if (found == routes_.end()) return respond(Outcome::failure("unknown command " + request.command));
  const auto& route = found->second;
  if (auto problem = check_arguments(request.command, route.params, request.args))
    return respond(Outcome::failure(*problem));
  if (auto refusal = check_limits(route.params, request.args)) return respond(Outcome::failure(*refusal));
  route.handler(request.args, respond);
}

}  // namespace snl::bridge
