#include "routes/process_routes.hpp"

namespace snl::routes {

bridge::Routes process_routes(std::function<void()> restart) {
  return {{"process.restart",
           {},
           [restart = std::move(restart)](const nlohmann::json&, bridge::Responder respond) {
             respond(bridge::Outcome::success());
             restart();
           }}};
}

}  // namespace snl::routes
