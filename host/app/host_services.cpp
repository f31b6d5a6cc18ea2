#include "app/host_services.hpp"

#include <glib.h>

#include <charconv>

#include "build_config.hpp"
#include "commands/save_watchlist.hpp"
#include "gtk/app_scheme.hpp"
#include "gtk/file_dialogs.hpp"
#include "gtk/handles.hpp"
#include "platform/background.hpp"
#include "platform/data_dir.hpp"
#include "platform/launch_key.hpp"
#include "services/body_stream.hpp"
#include "services/text_files.hpp"
#include "services/url_opener.hpp"

namespace snl::app {
namespace {

using bridge::Outcome;
using bridge::ParamType;
using bridge::Responder;
using nlohmann::json;

std::string text_or(const json& args, const char* name, std::string fallback) {
  const auto found = args.find(name);
  return found != args.end() && found->is_string() ? found->get<std::string>() : fallback;
}

Outcome done_or_failed(const std::optional<std::string>& failure) {
  return failure ? Outcome::failure(*failure) : Outcome::success();
}

std::string to_base64(std::string_view bytes) {
  gtk::GCharPtr encoded(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
  return encoded.get();
}

std::vector<gtk::FileFilter> filters_of(const json& args) {
  std::vector<gtk::FileFilter> filters;
  const auto found = args.find("filters");
  if (found == args.end() || found->is_null()) return filters;
  for (const auto& filter : *found)
    filters.push_back(
        {filter.at("name").get<std::string>(), filter.at("extensions").get<std::vector<std::string>>()});
  return filters;
}

json head_to_json(std::uint64_t id, const services::HttpHead& head) {
  json headers = json::array();
  for (const auto& [name, value] : head.headers) headers.push_back({name, value});
  return {{"id", id}, {"status", head.status}, {"headers", headers}, {"url", head.final_url}};
}

}  // namespace

HostServices::HostServices(const std::string& launch_key, services::HttpClientSettings http_settings,
                           update::UpdaterSettings updater_settings)
    : notifier_(config::kProductName),
      http_(std::move(http_settings)),
      grant_(picked_),
      dispatcher_(launch_key, grant_),
      updater_(std::make_shared<const update::Updater>(std::move(updater_settings))) {
  add_notifications();
  add_url_opener();
  add_http_client();
  add_dialogs();
  add_file_system();
  add_host_commands();
  add_updater();
  add_process();
}

void HostServices::add_host_commands() {
  dispatcher_.add_command(
      "save_watchlist", {{"json", ParamType::kText}}, [](const json& args, Responder respond) {
        respond(done_or_failed(
            commands::save_watchlist(platform::app_data_dir(), args["json"].get<std::string>())));
      });
  dispatcher_.add_command(
      "show_notification",
      {{"title", ParamType::kText}, {"body", ParamType::kText}, {"path", ParamType::kOptionalText}},
      [this](const json& args, Responder respond) {
        respond(done_or_failed(
            notifier_.show(args["title"].get<std::string>(), args["body"].get<std::string>())));
      });
}

void HostServices::add_notifications() {
  const auto state = [this](const json&, Responder respond) {
    notifier_.query_permission(
        [respond = std::move(respond)](std::string answer) { respond(Outcome::success(std::move(answer))); });
  };
  dispatcher_.add_service("notification.permission_state", {}, state);
  dispatcher_.add_service("notification.request_permission", {}, state);
  dispatcher_.add_service(
      "notification.notify", {{"title", ParamType::kText}, {"body", ParamType::kOptionalText}},
      [this](const json& args, Responder respond) {
        respond(done_or_failed(notifier_.show(args["title"].get<std::string>(), text_or(args, "body", ""))));
      });
}

void HostServices::add_url_opener() {
  dispatcher_.add_service(
      "opener.open_url", {{"url", ParamType::kText}}, [](const json& args, Responder respond) {
        respond(done_or_failed(services::open_with_default_handler(args["url"].get<std::string>())));
      });
}

void HostServices::add_http_client() {
  dispatcher_.add_service("http.send",
                          {{"url", ParamType::kText},
                           {"method", ParamType::kOptionalText},
                           {"headers", ParamType::kTextMap},
                           {"body", ParamType::kOptionalText}},
                          [this](const json& args, Responder respond) {
                            services::HttpRequest request;
                            request.url = args["url"].get<std::string>();
                            request.method = text_or(args, "method", "GET");
                            if (const auto headers = args.find("headers");
                                headers != args.end() && headers->is_object())
                              for (const auto& [name, value] : headers->items())
                                request.headers.emplace_back(name, value.get<std::string>());
                            if (const auto body = args.find("body"); body != args.end() && body->is_string())
                              request.body = body->get<std::string>();
                            respond(Outcome::success({{"id", http_.send(std::move(request))}}));
                          });
  dispatcher_.add_service(
      "http.head", {{"id", ParamType::kInteger}}, [this](const json& args, Responder respond) {
        const auto id = args["id"].get<std::uint64_t>();
        http_.head(id, [this, id, respond](std::variant<services::HttpHead, services::HttpFailure> result) {
          if (auto* failure = std::get_if<services::HttpFailure>(&result))
            return respond(Outcome::failure(failure->text));
          // The body is read from our own scheme, in binary, with a token only this answer carries.
          const auto token = platform::generate_launch_key();
          body_tokens_[id] = token;
          auto head = head_to_json(id, std::get<services::HttpHead>(result));
          head["body"] = std::string(gtk::kAppOrigin) + kBodyPath + std::to_string(id) + "/" + token;
          respond(Outcome::success(std::move(head)));
        });
      });
  dispatcher_.add_service("http.finish", {{"id", ParamType::kInteger}},
                          [this](const json& args, Responder respond) {
                            const auto ending = body_endings_.find(args["id"].get<std::uint64_t>());
                            if (ending == body_endings_.end())
                              return respond(Outcome::failure("the body has not ended"));
                            const auto failure = ending->second;
                            body_endings_.erase(ending);
                            respond(done_or_failed(failure));
                          });
  dispatcher_.add_service("http.cancel", {{"id", ParamType::kInteger}},
                          [this](const json& args, Responder respond) {
                            http_.cancel(args["id"].get<std::uint64_t>());
                            respond(Outcome::success());
                          });
}

void HostServices::serve_body(WebKitURISchemeRequest* request, std::string_view id_and_token) {
  const auto slash = id_and_token.find('/');
  std::uint64_t id = 0;
  const auto id_text = id_and_token.substr(0, slash);
  const auto parsed = std::from_chars(id_text.data(), id_text.data() + id_text.size(), id);
  const auto token = body_tokens_.find(id);
  if (webkit_uri_scheme_request_get_web_view(request) != page_view_ || slash == std::string_view::npos ||
      parsed.ec != std::errc() || token == body_tokens_.end() ||
      token->second != id_and_token.substr(slash + 1)) {
    gtk::GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such response body"));
    return webkit_uri_scheme_request_finish_error(request, error.get());
  }
  body_tokens_.erase(token);
  auto stream = services::stream_body(
      http_, id, [this, id](std::optional<std::string> failure) { body_endings_[id] = std::move(failure); });
  auto response = gtk::adopt(webkit_uri_scheme_response_new(stream.get(), -1));
  webkit_uri_scheme_response_set_content_type(response.get(), "application/octet-stream");
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void HostServices::page_replaced() {
  http_.cancel_all();
  body_tokens_.clear();
  body_endings_.clear();
}

void HostServices::add_dialogs() {
  const auto answer = [this](Responder respond) {
    return [this, respond](std::optional<std::string> path) {
      if (!path) return respond(Outcome::success());
      picked_.remember(*path);
      respond(Outcome::success(*path));
    };
  };
  dispatcher_.add_service("dialog.open", {{"filters", ParamType::kFilterList}},
                          [this, answer](const json& args, Responder respond) {
                            if (dialog_answer_) return answer(std::move(respond))(dialog_answer_);
                            gtk::show_open_dialog(dialog_parent_, filters_of(args),
                                                  answer(std::move(respond)));
                          });
  dispatcher_.add_service(
      "dialog.save", {{"filters", ParamType::kFilterList}, {"defaultName", ParamType::kOptionalText}},
      [this, answer](const json& args, Responder respond) {
        if (dialog_answer_) return answer(std::move(respond))(dialog_answer_);
        gtk::show_save_dialog(dialog_parent_, filters_of(args), text_or(args, "defaultName", ""),
                              answer(std::move(respond)));
      });
}

void HostServices::add_file_system() {
  dispatcher_.add_service(
      "fs.read_file", {{"path", ParamType::kText}}, [this](const json& args, Responder respond) {
        const auto location = picked_.resolve(args["path"].get<std::string>()).value();
        platform::run_in_background(
            [location] {
              return Outcome::success({{"data", to_base64(services::read_whole_file(location))}});
            },
            std::move(respond));
      });
  dispatcher_.add_service("fs.write_text_file", {{"path", ParamType::kText}, {"text", ParamType::kText}},
                          [this](const json& args, Responder respond) {
                            const auto location = picked_.resolve(args["path"].get<std::string>()).value();
                            platform::run_in_background(
                                [location, text = args["text"].get<std::string>()] {
                                  services::write_whole_text_file(location, text);
                                  return Outcome::success();
                                },
                                std::move(respond));
                          });
}

void HostServices::add_updater() {
  dispatcher_.add_service("updater.check", {}, [this](const json&, Responder respond) {
    auto found = std::make_shared<std::optional<update::UpdateOffer>>();
    platform::run_in_background(
        [updater = updater_, found] {
          *found = updater->check();
          if (!*found) return Outcome::success();
          const auto& offer = **found;
          return Outcome::success({{"version", offer.version},
                                   {"notes", offer.notes ? json(*offer.notes) : json(nullptr)},
                                   {"date", offer.date ? json(*offer.date) : json(nullptr)}});
        },
        [this, found, respond](Outcome outcome) {
          if (outcome.ok) offer_ = *found;
          respond(std::move(outcome));
        });
  });
  dispatcher_.add_service("updater.download_and_install", {}, [this](const json&, Responder respond) {
    if (!offer_) return respond(Outcome::failure("no update to install: check for one first"));
    platform::run_in_background(
        [updater = updater_, offer = *offer_] {
          updater->install(offer);
          return Outcome::success();
        },
        std::move(respond));
  });
}

void HostServices::add_process() {
  dispatcher_.add_service("process.restart", {}, [this](const json&, Responder respond) {
    restart_requested_ = true;
    respond(Outcome::success());
    // Let the answer reach the page before the window goes.
    g_idle_add(
        [](gpointer) -> gboolean {
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        },
        nullptr);
  });
}

}  // namespace snl::app
