#include "routes/updater_routes.hpp"

#include "platform/background.hpp"
#include "routes/answers.hpp"

namespace snl::routes {

bridge::Routes updater_routes(std::shared_ptr<const update::Updater> updater) {
  // Read and written on the main thread only: the worker fills its own copy.
  auto offer = std::make_shared<std::optional<update::UpdateOffer>>();
  return {
      {"updater.check",
       {},
       [updater, offer](const json&, Responder respond) {
         auto found = std::make_shared<std::optional<update::UpdateOffer>>();
         platform::run_in_background(
             [updater, found] {
               *found = updater->check();
               if (!*found) return Outcome::success();
               const auto& offered = **found;
               return Outcome::success({{"version", offered.version},
                                        {"notes", offered.notes ? json(*offered.notes) : json(nullptr)},
                                        {"date", offered.date ? json(*offered.date) : json(nullptr)},
                                        {"installable", offered.installable},
                                        {"releasePage", offered.release_page}});
             },
             [offer, found, respond](Outcome outcome) {
               if (outcome.ok) *offer = *found;
               respond(std::move(outcome));
             });
       }},
      {"updater.download_and_install",
       {},
       [updater, offer](const json&, Responder respond) {
         if (!*offer) return respond(Outcome::failure("no update to install: check for one first"));
         platform::run_in_background(
             [updater, offered = **offer] {
               updater->install(offered);
               return Outcome::success();
             },
             std::move(respond));
       }},
  };
}

}  // namespace snl::routes
