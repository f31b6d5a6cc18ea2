#include "routes/dialog_routes.hpp"

#include "routes/answers.hpp"

namespace snl::routes {
namespace {

std::vector<services::FileFilter> filters_of(const json& args) {
  std::vector<services::FileFilter> filters;
  const auto found = args.find("filters");
  if (found == args.end() || found->is_null()) return filters;
  for (const auto& filter : *found)
    filters.push_back(
        {filter.at("name").get<std::string>(), filter.at("extensions").get<std::vector<std::string>>()});
  return filters;
}

}  // namespace

bridge::Routes dialog_routes(services::ShowFileDialog show, grant::PickedPaths& picked) {
  const auto ask = [show = std::move(show), &picked](services::FileDialogRequest request, Responder respond) {
    show(request, [&picked, respond = std::move(respond)](std::optional<std::string> path) {
      if (!path) return respond(Outcome::success());
      picked.remember(*path);
      respond(Outcome::success(*path));
    });
  };
  return {
      {"dialog.open",
       {{"filters", ParamType::kFilterList}},
       [ask](const json& args, Responder respond) {
         ask({false, filters_of(args), {}}, std::move(respond));
       }},
      {"dialog.save",
       {{"filters", ParamType::kFilterList}, {"defaultName", ParamType::kOptionalText}},
       [ask](const json& args, Responder respond) {
         ask({true, filters_of(args), text_or(args, "defaultName", "")}, std::move(respond));
       }},
  };
}

}  // namespace snl::routes
