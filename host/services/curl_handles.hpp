#pragma once

#include <curl/curl.h>

#include "platform/handle.hpp"

namespace snl::services {

using CurlEasyPtr = platform::Handle<CURL, curl_easy_cleanup>;
using CurlMultiPtr = platform::Handle<CURLM, curl_multi_cleanup>;
using CurlSlistPtr = platform::Handle<curl_slist, curl_slist_free_all>;
using CurlUrlPtr = platform::Handle<CURLU, curl_url_cleanup>;
// Text that curl allocated.
using CurlTextPtr = platform::Handle<char, curl_free>;

}  // namespace snl::services
