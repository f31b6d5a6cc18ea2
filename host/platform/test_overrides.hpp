#pragma once

#include <optional>
#include <string>
#include <vector>

namespace snl::platform {

// Settings the test build takes from its environment so loopback stand-ins can play the outside
// world. The shipped build links the variant that ignores the environment: it trusts the system's
// store alone and uses the update channel it was built with.

// A CA file the HTTP client trusts besides the system's store (SNL_TEST_CA_FILE).
std::optional<std::string> extra_ca_file();

// The certificates (PEM) the web view accepts from the loopback stand-ins: those in the
// SNL_TEST_CA_FILE bundle that a CA of the same bundle signed. The web view cannot be handed a CA of
// its own, only a server's certificate, so pictures load from the stand-ins as pages do.
std::vector<std::string> web_view_certificates();

// The release manifest address (SNL_TEST_UPDATE_ENDPOINT), else `built_in`.
std::string update_endpoint(const char* built_in);

// The release public key (SNL_TEST_UPDATE_PUBLIC_KEY), else `built_in`.
std::string update_public_key(const char* built_in);

// WebKit opens a remote inspector, full control of the page and so of the bridge, when these
// variables name an address. Test builds keep them for WebKitWebDriver; the shipped build removes
// them, and must do so before any WebKit object exists.
inline constexpr const char* kInspectorVariables[] = {"WEBKIT_INSPECTOR_SERVER",
                                                      "WEBKIT_INSPECTOR_HTTP_SERVER"};
void settle_inspector_environment();

// A path every open and save dialog answers with at once instead of showing itself
// (SNL_TEST_DIALOG_ANSWER), so automation can drive exports and imports.
std::optional<std::string> dialog_answer();

// The application's name on the session bus. The test build adds a digest of the data directory,
// so instances with different homes share one bus side by side while two starts on the same data
// still meet as one instance.
std::string application_id(const char* built_in);

// Whether a second start on the same data hands over to the running one. Always in the shipped
// build; the test build only when asked (SNL_TEST_SINGLE_INSTANCE), so the suite's quick
// close-and-start-again on one home never meets an instance that is still ending.
bool single_instance();

}  // namespace snl::platform
