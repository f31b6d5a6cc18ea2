#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bridge/route.hpp"
#include "ground/caller.hpp"

namespace snl::bridge {

// Routes the page's calls by name. Every call must carry the launch key and come from the top
// document of our own window; only declared routes exist, and each one's arguments must pass its
// types and scope rules before it runs.
class Dispatcher {
 public:
  Dispatcher(std::string launch_key, Routes routes);

  // The single boundary where every failure, thrown or not, becomes the call's answer.
  void dispatch(std::string_view request_text, const ground::Caller& caller,
                Responder respond) const noexcept;

 private:
  void route(std::string_view request_text, const ground::Caller& caller, const Responder& respond) const;

  std::string launch_key_;
  std::map<std::string, Route, std::less<>> routes_;
};

}  // namespace snl::bridge
