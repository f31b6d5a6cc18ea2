#include "routes/watchlist_routes.hpp"

#include "commands/save_watchlist.hpp"
#include "routes/answers.hpp"

namespace snl::routes {

bridge::Routes watchlist_routes(std::function<std::filesystem::path()> data_dir) {
  return {{"save_watchlist",
           {{"json", bridge::ParamType::kText}},
           [data_dir = std::move(data_dir)](const nlohmann::json& args, bridge::Responder respond) {
             respond(done_or_failed(commands::save_watchlist(data_dir(), args["json"].get<std::string>())));
           }}};
}

}  // namespace snl::routes
