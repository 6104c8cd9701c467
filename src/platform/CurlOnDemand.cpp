// libcurl, loaded when the first request is made rather than when the program starts.
//
// libcurl brings some twenty libraries with it (TLS, Kerberos, LDAP, SSH, ...): mapping and
// initialising them took about a sixth of the window's start-up, for a window that sends no
// request until the user asks for subtitles. The program is therefore not linked with libcurl;
// the functions it calls are defined here, and each forwards to libcurl's own, found with dlsym
// in libcurl.so.4 (its ABI since 2006) the first time one is called. When the library cannot be
// loaded, curl_global_init fails and the request reports it; no other function is reached.
// curl.h would otherwise make curl_easy_setopt and curl_easy_getinfo macros that check their
// arguments' types, and the definitions below would be taken for uses of them.
#define CURL_DISABLE_TYPECHECK
#include "LibrarySymbols.h"

#include <cstdarg>
#include <curl/curl.h>
#include <dlfcn.h>

namespace {

using lorvent::FindLibraryFunction;

struct CurlFunctions {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_strerror) multiStrerror = nullptr;
    bool loaded = false;
};

CurlFunctions Load() {
    CurlFunctions f;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return f;
    f.loaded = FindLibraryFunction(library, "curl_global_init", f.globalInit) &&
               FindLibraryFunction(library, "curl_easy_init", f.easyInit) &&
               FindLibraryFunction(library, "curl_easy_cleanup", f.easyCleanup) &&
               FindLibraryFunction(library, "curl_easy_setopt", f.easySetopt) &&
               FindLibraryFunction(library, "curl_easy_getinfo", f.easyGetinfo) &&
               FindLibraryFunction(library, "curl_easy_strerror", f.easyStrerror) &&
               FindLibraryFunction(library, "curl_free", f.free) &&
               FindLibraryFunction(library, "curl_slist_append", f.slistAppend) &&
               FindLibraryFunction(library, "curl_slist_free_all", f.slistFreeAll) &&
               FindLibraryFunction(library, "curl_url", f.url) &&
               FindLibraryFunction(library, "curl_url_cleanup", f.urlCleanup) &&
               FindLibraryFunction(library, "curl_url_get", f.urlGet) &&
               FindLibraryFunction(library, "curl_url_set", f.urlSet) &&
               FindLibraryFunction(library, "curl_multi_init", f.multiInit) &&
               FindLibraryFunction(library, "curl_multi_cleanup", f.multiCleanup) &&
               FindLibraryFunction(library, "curl_multi_add_handle", f.multiAddHandle) &&
               FindLibraryFunction(library, "curl_multi_remove_handle", f.multiRemoveHandle) &&
               FindLibraryFunction(library, "curl_multi_perform", f.multiPerform) &&
               FindLibraryFunction(library, "curl_multi_poll", f.multiPoll) &&
               FindLibraryFunction(library, "curl_multi_info_read", f.multiInfoRead) &&
               FindLibraryFunction(library, "curl_multi_strerror", f.multiStrerror);
    return f;
}

// Every function but curl_global_init runs after it has succeeded, so only it asks whether
// the library was loaded.
const CurlFunctions& Curl() {
    static const CurlFunctions functions = Load();
    return functions;
}

} // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    return Curl().loaded ? Curl().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    return Curl().easyInit();
}
void curl_easy_cleanup(CURL* handle) {
    Curl().easyCleanup(handle);
}
const char* curl_easy_strerror(CURLcode code) {
    return Curl().easyStrerror(code);
}
void curl_free(void* pointer) {
    Curl().free(pointer);
}

// A variadic argument cannot be passed on as it came: the option's number says its type, as
// libcurl itself reads it (a long, a curl_off_t, or a pointer to data, a callback or a blob).
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = Curl().easySetopt(handle, option, va_arg(arguments, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = Curl().easySetopt(handle, option, va_arg(arguments, curl_off_t));
    } else if (option >= CURLOPTTYPE_FUNCTIONPOINT && option < CURLOPTTYPE_OFF_T) {
        // A function pointer cannot be read as void*, so it is read as what it is.
        using Callback = void (*)();
        result = Curl().easySetopt(handle, option, va_arg(arguments, Callback));
    } else {
        result = Curl().easySetopt(handle, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    va_list arguments;
    va_start(arguments, info);
    void* destination = va_arg(arguments, void*);
    va_end(arguments);
    return Curl().easyGetinfo(handle, info, destination);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return Curl().slistAppend(list, text);
}
void curl_slist_free_all(curl_slist* list) {
    Curl().slistFreeAll(list);
}

CURLU* curl_url() {
    return Curl().url();
}
void curl_url_cleanup(CURLU* handle) {
    Curl().urlCleanup(handle);
}
CURLUcode curl_url_get(CURLU* handle, CURLUPart part, char** text, unsigned int flags) {
    return Curl().urlGet(handle, part, text, flags);
}
CURLUcode curl_url_set(CURLU* handle, CURLUPart part, const char* text, unsigned int flags) {
    return Curl().urlSet(handle, part, text, flags);
}

CURLM* curl_multi_init() {
    return Curl().multiInit();
}
CURLMcode curl_multi_cleanup(CURLM* multi) {
    return Curl().multiCleanup(multi);
}
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
    return Curl().multiAddHandle(multi, handle);
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
    return Curl().multiRemoveHandle(multi, handle);
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return Curl().multiPerform(multi, running);
}
CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs,
                          int* ready) {
    return Curl().multiPoll(multi, extra, count, timeoutMs, ready);
}
CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    return Curl().multiInfoRead(multi, queued);
}
const char* curl_multi_strerror(CURLMcode code) {
    return Curl().multiStrerror(code);
}

} // extern "C"
