#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/outcome.hpp"
#include "bridge/parameters.hpp"

namespace snl::bridge {

// Runs one call with its checked arguments. It may answer later; a synchronous throw becomes the
// call's failure.
using Handler = std::function<void(const nlohmann::json& args, Responder respond)>;

// Everything about one command the page may call: its name, its arguments with their scope rules,
// and what it does. Declaring a route is what puts the command in the grant.
struct Route {
  std::string name;
  std::vector<Param> params;
  Handler handler;
};

using Routes = std::vector<Route>;

}  // namespace snl::bridge
