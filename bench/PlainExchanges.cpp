/*
 * Sends its requests strictly one after another and drops every answer, leaving the bare cost of
 * the exchanges.
 */
#include "PlainExchanges.h"

#include <curl/curl.h>

namespace lorvent::bench {
namespace {

void Request(const std::string& url, const std::string* body) {
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // The + turns the lambda into the function pointer this variadic call needs; returning less
    // than the full size would abort the transfer.
    curl_easy_setopt(
        handle, CURLOPT_WRITEFUNCTION,
        +[](char*, size_t size, size_t count, void*) { return size * count; });
    if (body) {
        // libcurl keeps this pointer without copying, so the body must outlive the transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    curl_easy_perform(handle);
    curl_easy_cleanup(handle);
}

} // namespace

void PlainExchanges(const std::string& subdbUrl, const std::string& xmlRpcUrl, int movies) {
    const std::string subdb =
        subdbUrl + "/?action=download&hash=0123456789abcdef0123456789abcdef&language=hr";
    // As long as a search for one movie and language.
    const std::string search(900, ' ');
    Request(xmlRpcUrl, &search);
    // 300 movies make 4 * 300 + 2 = 1,202 requests; none still makes 2.
    for (int i = 0; i < movies; ++i) {
        Request(subdb, nullptr);
        Request(xmlRpcUrl, &search);
        Request(subdb, nullptr);
        Request(xmlRpcUrl, &search);
    }
    Request(xmlRpcUrl, &search);
}

} // namespace lorvent::bench
