#include "bridge/dispatcher.hpp"

#include <exception>
#include <memory>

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

Dispatcher::Dispatcher(std::string launch_key, const grant::Grant& grant)
    : launch_key_(std::move(launch_key)), grant_(grant) {}

void Dispatcher::add_command(std::string name, std::vector<Param> params, Handler handler) {
  routes_.insert_or_assign(std::move(name), Route{std::move(params), std::move(handler), false});
}

void Dispatcher::add_service(std::string name, std::vector<Param> params, Handler handler) {
  routes_.insert_or_assign(std::move(name), Route{std::move(params), std::move(handler), true});
}

void Dispatcher::dispatch(std::string_view request_text, const grant::Caller& caller,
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

void Dispatcher::route(std::string_view request_text, const grant::Caller& caller,
                       const Responder& respond) const {
  auto decoded = decode_request(request_text);
  if (auto* problem = std::get_if<std::string>(&decoded)) return respond(Outcome::failure(*problem));
  const auto& request = std::get<Request>(decoded);
  if (!same_key(request.key, launch_key_)) return respond(Outcome::failure("invalid bridge key"));

  // Even the host commands answer only the top document of our own window.
  if (auto refusal = grant_.refuse_caller(caller)) return respond(Outcome::failure(*refusal));

  const auto found = routes_.find(request.command);
  if (found == routes_.end()) return respond(Outcome::failure("unknown command " + request.command));
  const auto& route = found->second;
  if (route.granted_service) {
    if (auto refusal = grant_.refuse_operation(request.command)) return respond(Outcome::failure(*refusal));
  }
  if (auto problem = check_arguments(request.command, route.params, request.args))
    return respond(Outcome::failure(*problem));
  if (route.granted_service) {
    if (auto refusal = grant_.refuse_scope(request.command, request.args))
      return respond(Outcome::failure(*refusal));
  }
  route.handler(request.args, respond);
}

}  // namespace snl::bridge
