#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/outcome.hpp"
#include "bridge/parameters.hpp"
#include "grant/grant.hpp"

namespace snl::bridge {

// Runs one call with its checked arguments. It may answer later; a synchronous throw becomes the
// call's failure.
using Handler = std::function<void(const nlohmann::json& args, Responder respond)>;

// Routes the page's calls by name. Every call must carry the launch key; the two host commands
// are always available to our own content, every service operation also has to pass the grant.
class Dispatcher {
 public:
  Dispatcher(std::string launch_key, const grant::Grant& grant);

  void add_command(std::string name, std::vector<Param> params, Handler handler);
  void add_service(std::string name, std::vector<Param> params, Handler handler);

  // The single boundary where every failure, thrown or not, becomes the call's answer.
  void dispatch(std::string_view request_text, const grant::Caller& caller, Responder respond) const noexcept;

 private:
  struct Route {
    std::vector<Param> params;
    Handler handler;
    bool granted_service;
  };

  void route(std::string_view request_text, const grant::Caller& caller, const Responder& respond) const;

  std::string launch_key_;
  const grant::Grant& grant_;
  std::map<std::string, Route, std::less<>> routes_;
};

}  // namespace snl::bridge
