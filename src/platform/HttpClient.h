#pragma once

#include "HttpMessages.h"
#include "ModuleLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace lorvent {

class HttpModule;
template <typename Interface> class LoadedModule;

// Blocking HTTP through the HTTP module (HttpModule.h), loaded with the first request. Every
// request has a handle and a transfer of its own, released when the request ends; no
// connection, cookie or setting outlives a request. Bodies are bytes, passed through unchanged.
// A request waits under the thread's TransferWatch.
//
// A status outside 2xx raises HttpProtocolError; every other failure raises
// HttpTransportError, whose kind tells what went wrong.
class HttpClient {
public:
    // Loads the module from where the program's libraries are looked for.
    explicit HttpClient(HttpLimits limits = {});
    // Loads the module with `modules`.
    HttpClient(HttpLimits limits, ModuleLoader modules);

    // GET with the given User-Agent and no other request setting.
    std::string GetText(const std::string& url, const std::string& userAgent) const;
    // GET with libcurl's default headers, the whole body held in memory.
    std::string Download(const std::string& url) const;
    // POST of `body` with exactly the given headers added to libcurl's own.
    std::string PostText(const std::string& url, const std::string& body,
                         const std::vector<HttpHeader>& headers) const;

    // Any method with exactly the given headers added to libcurl's own. Every answer that
    // arrives is returned, whatever its status; only a failure to get one raises
    // (HttpTransportError). Certificates are checked against the system's store.
    HttpResponse Send(const HttpRequest& request) const;

    // Loads the module when it is not yet: raises HttpTransportError (HttpFailure::Unloadable),
    // whose message names the module and says why, when it cannot be. Whoever is about to make
    // many requests asks first, and fails once instead of at each.
    void LoadModule() const;

private:
    HttpModule& Module() const;

    HttpLimits m_limits;
    std::shared_ptr<LoadedModule<HttpModule>> m_module;
};

} // namespace lorvent
