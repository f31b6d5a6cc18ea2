#include "routes/library_routes.hpp"

#include "commands/library_copy.hpp"
#include "platform/background.hpp"
#include "routes/answers.hpp"

namespace snl::routes {

bridge::Routes library_routes(std::function<std::filesystem::path()> data_dir) {
  return {
      {"library.keep_copy",
       {{"text", ParamType::kText}},
       [data_dir](const json& args, Responder respond) {
         platform::run_in_background(
             [folder = data_dir(), text = args["text"].get<std::string>()] {
               return done_or_failed(commands::keep_library_copy(folder, text));
             },
             std::move(respond));
       }},
      {"library.read_copy",
       {},
       [data_dir](const json&, Responder respond) {
         platform::run_in_background(
             [folder = data_dir()] {
               const auto text = commands::read_library_copy(folder);
               return Outcome::success({{"text", text ? json(*text) : json(nullptr)}});
             },
             std::move(respond));
       }},
  };
}

}  // namespace snl::routes
