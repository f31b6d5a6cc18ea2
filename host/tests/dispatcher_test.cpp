/*
 * Feeds JSON request texts to a Dispatcher and checks the single answer each one gets. The fixture
 * registers three routes: two share a handler that counts its runs and echoes the title, and one
 * throws. The helper request() builds a well-formed text and call() dispatches it and returns the
 * outcome, so a test can change one part of a request and see which check refuses it. The run
 * counter then shows whether a handler was reached.
 */
#include "bridge/dispatcher.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "grant/grant.hpp"

namespace {

using nlohmann::json;
using snl::bridge::Dispatcher;
using snl::bridge::Outcome;
using snl::bridge::ParamType;

const std::string kKey = "00112233445566778899aabbccddeeff";
const snl::ground::Caller kOwnWindow{"main", "app://localhost/index.html"};

class DispatcherTest : public ::testing::Test {
 protected:
  // The dispatcher_ member is declared before runs_, so routes() runs while runs_ is not yet
  // initialised. The handlers may capture this here but must not touch runs_ until they are
  // called.
  DispatcherTest() : dispatcher_(kKey, routes()) {}

  snl::bridge::Routes routes() {
    // Succeeds with the title it was given, or with JSON null when the request has none, so a test
    // can look at what came through.
    const auto counted = [this](const json& args, snl::bridge::Responder respond) {
      ++runs_;
      respond(Outcome::success(args.value("title", json())));
    };
    return {
        {"show_notification",
         {{"title", ParamType::kText}, {"body", ParamType::kText}, {"path", ParamType::kOptionalText}},
         counted},
        {"explode",
         {},
         [](const json&, snl::bridge::Responder) { throw std::runtime_error("disk on fire"); }},
        {"http.send",
         {{"url", ParamType::kText, snl::grant::https_only}, {"headers", ParamType::kTextMap}},
         counted},
    };
  }

  // Dispatches and expects exactly one answer before dispatch returns: the callback writes to a
  // local, so a handler that answered later would not fit this helper. The fallback outcome lets a
  // test go on after a missing answer instead of reading an empty optional.
  Outcome call(const std::string& text, const snl::ground::Caller& caller = kOwnWindow) {
    std::optional<Outcome> answer;
    dispatcher_.dispatch(text, caller, [&](Outcome outcome) {
      EXPECT_FALSE(answer) << "answered twice";
      answer = std::move(outcome);
    });
    EXPECT_TRUE(answer) << "never answered";
    return answer.value_or(Outcome::failure("none"));
  }

  static std::string request(const std::string& command, const json& args, const std::string& key = kKey) {
    return json{{"key", key}, {"command", command}, {"args", args}}.dump();
  }

  Dispatcher dispatcher_;
  int runs_ = 0;
};

TEST_F(DispatcherTest, RunsAHostCommandWithValidArguments) {
  // An optional text may be null, a string, or left out as in the call after the loop. That makes
  // two runs here plus one, the 3 expected at the end.
  for (const json& path : {json(nullptr), json("/anime/x")}) {
    const auto outcome =
        call(request("show_notification", {{"title", "Baru"}, {"body", "Episode 5"}, {"path", path}}));
    EXPECT_TRUE(outcome.ok) << outcome.error;
  }
  EXPECT_TRUE(call(request("show_notification", {{"title", "Baru"}, {"body", "Episode 5"}})).ok);
  EXPECT_EQ(runs_, 3);
}

TEST_F(DispatcherTest, RefusesBadRequestsBeforeAnyCommandRuns) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Most entries spoil one part of a request and expect the error of the check that looks at it.
  // The key with an extra 0 has 33 characters instead of 32, so a matching beginning is not
  // enough. The plain http request also lacks headers, yet the answer it must get is the one about
  // its address.
  const Case cases[] = {
      {"not json", "malformed bridge request"},
      {"[1,2]", "malformed bridge request"},
      {R"({"command":"show_notification","args":{}})", "bridge request without a key"},
      {request("show_notification", {{"title", "a"}, {"body", "b"}}, "ffffffffffffffffffffffffffffffff"),
       "invalid bridge key"},
      {request("show_notification", {{"title", "a"}, {"body", "b"}}, kKey + "0"), "invalid bridge key"},
      {request("show_notification", {{"title", "a"}, {"body", "b"}}, ""), "invalid bridge key"},
      {json{{"key", kKey}, {"command", 5}}.dump(), "bridge request without a command name"},
      {json{{"key", kKey}, {"command", "show_notification"}, {"args", "x"}}.dump(),
       "bridge request arguments must be an object"},
      {request("save_everything", json::object()), "unknown command save_everything"},
      {request("show_notification", {{"body", "b"}}),
       "invalid args for command show_notification: missing required key title"},
      {request("show_notification", {{"title", 5}, {"body", "b"}}),
       "invalid args for command show_notification: key title must be a string"},
      {request("show_notification", {{"title", "a"}, {"body", "b"}, {"path", 1}}),
       "invalid args for command show_notification: key path must be a string or null"},
      {request("http.send", {{"url", "https://x.example/"}, {"headers", {{"Origin", 1}}}}),
       "invalid args for command http.send: key headers must be an object of strings"},
      {request("http.send", {{"url", "http://x.example/"}}),
       "not allowed: only https addresses may be fetched, not http://x.example/"},
      {request("process.exit", json::object()), "unknown command process.exit"},
  };
  for (const auto& entry : cases) {
    const auto outcome = call(entry.text);
    EXPECT_FALSE(outcome.ok) << entry.text;
    EXPECT_EQ(outcome.error, entry.error) << entry.text;
  }
  // The counter is compared after all the entries, so a handler that ran for even one of them
  // fails the test.
  EXPECT_EQ(runs_, 0);
}

// The key, the command and the window label are all valid here, which leaves the document's
// address as the sole ground for refusal.
TEST_F(DispatcherTest, AnswersNoCallerButOurOwnWindowNotEvenForHostCommands) {
  const auto outcome = call(request("show_notification", {{"title", "a"}, {"body", "b"}}),
                            {"main", "https://player.example/embed/1"});
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(runs_, 0);
}

// A repeated name already fails in the constructor, before a request could reach either of the two
// handlers.
TEST(Dispatcher, RefusesARouteDeclaredTwice) {
  const snl::bridge::Handler nothing = [](const json&, snl::bridge::Responder) {};
  EXPECT_THROW(Dispatcher(kKey, {{"http.send", {}, nothing}, {"http.send", {}, nothing}}), std::logic_error);
}

// The handler throws without having responded, so the dispatcher itself must answer, using the
// exception's text as the error.
TEST_F(DispatcherTest, AThrowingCommandBecomesAFailedAnswer) {
  const auto outcome = call(request("explode", json::object()));
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.error, "disk on fire");
}

TEST_F(DispatcherTest, AScriptLookingTextStaysText) {
  // The quote and the closing tag would end a string or a script element if this text were pasted
  // into a page as source.
  const std::string hostile = "\");alert(document.cookie);(\"</script><script>alert(1)</script>";
  const auto outcome = call(request("show_notification", {{"title", hostile}, {"body", "b"}}));
  ASSERT_TRUE(outcome.ok);
  // The answer travels as JSON text; parsing it gives back the same string, not code.
  EXPECT_EQ(json::parse(outcome.value.dump()).get<std::string>(), hostile);
}

}  // namespace
