#include "routes/file_routes.hpp"

#include <glib.h>

#include "grant/grant.hpp"
#include "ground/glib_handles.hpp"
#include "platform/background.hpp"
#include "routes/answers.hpp"
#include "services/text_files.hpp"

namespace snl::routes {
namespace {

std::string to_base64(std::string_view bytes) {
  glib::GCharPtr encoded(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
  return encoded.get();
}

}  // namespace

bridge::Routes file_routes(const grant::PickedPaths& picked) {
  const auto location_of = [&picked](const json& args) {
    return picked.resolve(args["path"].get<std::string>()).value();
  };
  return {
      {"fs.read_file",
       {{"path", ParamType::kText, grant::picked_only(picked)}},
       [location_of](const json& args, Responder respond) {
         platform::run_in_background(
             [location = location_of(args)] {
               return Outcome::success({{"data", to_base64(services::read_whole_file(location))}});
             },
             std::move(respond));
       }},
      {"fs.write_text_file",
       {{"path", ParamType::kText, grant::picked_only(picked)}, {"text", ParamType::kText}},
       [location_of](const json& args, Responder respond) {
         platform::run_in_background(
             [location = location_of(args), text = args["text"].get<std::string>()] {
               services::write_whole_text_file(location, text);
               return Outcome::success();
             },
             std::move(respond));
       }},
  };
}

}  // namespace snl::routes
