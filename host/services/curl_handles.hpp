#pragma once

#include <curl/curl.h>

#include "ground/handle.hpp"

namespace snl::services {

using CurlEasyPtr = ground::Handle<CURL, curl_easy_cleanup>;
using CurlMultiPtr = ground::Handle<CURLM, curl_multi_cleanup>;
using CurlSlistPtr = ground::Handle<curl_slist, curl_slist_free_all>;
using CurlUrlPtr = ground::Handle<CURLU, curl_url_cleanup>;
// Text that curl allocated.
using CurlTextPtr = ground::Handle<char, curl_free>;

}  // namespace snl::services
