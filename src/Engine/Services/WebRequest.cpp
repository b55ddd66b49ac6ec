/*
 * Tests whether a web address responds by sending one request without a body through libcurl.
 */
#include "Engine/Services/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace Engine {

bool WebRequest::Reachable(const std::string& url, long timeoutMs) {
    static std::once_flag initialised;
    // Global set-up must happen once before any handle is used, even when several threads make
    // their first call together.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // timeouts without signals: safe on any thread
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // An HTTP error status such as 404 still counts as reachable, because without
    // CURLOPT_FAILONERROR the transfer itself succeeds.
    const bool ok = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_cleanup(curl);
    return ok;
}

} // namespace Engine
