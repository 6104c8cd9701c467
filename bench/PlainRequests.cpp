// The requests of lorvent-cli's run over N movies, made by a plain libcurl loop in a process of
// its own: the yardstick of the command line's run (RunBench.cpp). Arguments: the SubDB
// address, the XML-RPC address, the number of movies.
#include <curl/curl.h>
#include <string>

namespace {

void Request(const std::string& url, const std::string* body) {
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(
        handle, CURLOPT_WRITEFUNCTION,
        +[](char*, size_t size, size_t count, void*) { return size * count; });
    if (body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    curl_easy_perform(handle);
    curl_easy_cleanup(handle);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4)
        return 2;
    const std::string subdb = std::string(argv[1]) +
                              "/?action=download&hash=0123456789abcdef0123456789abcdef&language=hr";
    const std::string xmlRpc = argv[2];
    const int movies = std::stoi(argv[3]);
    const std::string search(900, ' ');
    Request(xmlRpc, &search);
    for (int i = 0; i < movies; ++i) {
        Request(subdb, nullptr);
        Request(xmlRpc, &search);
        Request(subdb, nullptr);
        Request(xmlRpc, &search);
    }
    Request(xmlRpc, &search);
    return 0;
}
