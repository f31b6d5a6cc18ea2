#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "glib/handles.hpp"
#include "services/http_client.hpp"

namespace snl::services {

// Hears how a body ended: nothing when whole, else the failure's text. Called before the stream
// reports its end, so whoever sees the end can already ask how it ended.
using BodyEnded = std::function<void(std::optional<std::string> failure)>;

// A stream of the exchange's body for the web view to read as it arrives: binary, without passing
// through the bridge's text messages. The body is pumped from the main thread into one end of a
// socket pair; the web view reads the other. If the reader goes away the exchange is cancelled.
glib::GObjectPtr<GInputStream> stream_body(HttpClient& client, std::uint64_t id, BodyEnded ended);

}  // namespace snl::services
