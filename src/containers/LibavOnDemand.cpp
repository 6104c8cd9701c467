// libavformat and the two libraries it stands on, loaded when the first container is read
// rather than when the program starts.
//
// libavcodec brings a hundred libraries more with it (every codec's: x264, x265, vpx, dav1d,
// VA-API, ...): linked, they made the window's start-up 1.85 times that of a bare Qt window
// instead of 1.07, for a window that reads no container until a run needs it. The programs
// are therefore not linked with them; the functions this system calls are defined here, and
// each forwards to the library's own, found with dlsym in the library of the major version
// these headers are of (its ABI) the first time LibavLoaded() is called. When they cannot be
// loaded, no container is read.
#include "LibavOnDemand.h"

#include "platform/LibrarySymbols.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
}

#include <dlfcn.h>
#include <string>

namespace {

using lorvent::FindLibraryFunction;

struct LibavFunctions {
    decltype(&av_log_set_level) logSetLevel = nullptr;
    decltype(&av_malloc) malloc = nullptr;
    decltype(&av_free) free = nullptr;
    decltype(&av_freep) freep = nullptr;
    decltype(&av_dict_get) dictGet = nullptr;
    decltype(&av_rescale) rescale = nullptr;
    decltype(&av_rescale_q) rescaleQ = nullptr;
    decltype(&avcodec_descriptor_get) descriptorGet = nullptr;
    decltype(&avio_alloc_context) ioAllocContext = nullptr;
    decltype(&avio_context_free) ioContextFree = nullptr;
    decltype(&av_probe_input_buffer2) probeInputBuffer = nullptr;
    decltype(&avformat_alloc_context) allocContext = nullptr;
    decltype(&avformat_open_input) openInput = nullptr;
    decltype(&avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&avformat_close_input) closeInput = nullptr;
    bool loaded = false;
};

void* Open(const char* name, int major) {
    return dlopen((std::string(name) + ".so." + std::to_string(major)).c_str(),
                  RTLD_NOW | RTLD_LOCAL);
}

LibavFunctions Load() {
    LibavFunctions f;
    void* util = Open("libavutil", LIBAVUTIL_VERSION_MAJOR);
    void* codec = Open("libavcodec", LIBAVCODEC_VERSION_MAJOR);
    void* format = Open("libavformat", LIBAVFORMAT_VERSION_MAJOR);
    f.loaded = FindLibraryFunction(util, "av_log_set_level", f.logSetLevel) &&
               FindLibraryFunction(util, "av_malloc", f.malloc) &&
               FindLibraryFunction(util, "av_free", f.free) &&
               FindLibraryFunction(util, "av_freep", f.freep) &&
               FindLibraryFunction(util, "av_dict_get", f.dictGet) &&
               FindLibraryFunction(util, "av_rescale", f.rescale) &&
               FindLibraryFunction(util, "av_rescale_q", f.rescaleQ) &&
               FindLibraryFunction(codec, "avcodec_descriptor_get", f.descriptorGet) &&
               FindLibraryFunction(format, "avio_alloc_context", f.ioAllocContext) &&
               FindLibraryFunction(format, "avio_context_free", f.ioContextFree) &&
               FindLibraryFunction(format, "av_probe_input_buffer2", f.probeInputBuffer) &&
               FindLibraryFunction(format, "avformat_alloc_context", f.allocContext) &&
               FindLibraryFunction(format, "avformat_open_input", f.openInput) &&
               FindLibraryFunction(format, "avformat_find_stream_info", f.findStreamInfo) &&
               FindLibraryFunction(format, "avformat_close_input", f.closeInput);
    // The program prints nothing of the libraries' own.
    if (f.loaded)
        f.logSetLevel(AV_LOG_QUIET);
    return f;
}

const LibavFunctions& Libav() {
    static const LibavFunctions functions = Load();
    return functions;
}

} // namespace

namespace lorvent::containers {

bool LibavLoaded() {
    return Libav().loaded;
}

} // namespace lorvent::containers

extern "C" {

void av_log_set_level(int level) {
    Libav().logSetLevel(level);
}
void* av_malloc(size_t size) {
    return Libav().malloc(size);
}
void av_free(void* pointer) {
    Libav().free(pointer);
}
void av_freep(void* pointer) {
    Libav().freep(pointer);
}
AVDictionaryEntry* av_dict_get(const AVDictionary* dictionary, const char* key,
                               const AVDictionaryEntry* previous, int flags) {
    return Libav().dictGet(dictionary, key, previous, flags);
}
int64_t av_rescale(int64_t a, int64_t b, int64_t c) {
    return Libav().rescale(a, b, c);
}
int64_t av_rescale_q(int64_t a, AVRational from, AVRational to) {
    return Libav().rescaleQ(a, from, to);
}
const AVCodecDescriptor* avcodec_descriptor_get(enum AVCodecID id) {
    return Libav().descriptorGet(id);
}
AVIOContext* avio_alloc_context(unsigned char* buffer, int size, int writable, void* opaque,
                                int (*read)(void*, uint8_t*, int),
                                int (*write)(void*, uint8_t*, int),
                                int64_t (*seek)(void*, int64_t, int)) {
    return Libav().ioAllocContext(buffer, size, writable, opaque, read, write, seek);
}
void avio_context_free(AVIOContext** context) {
    Libav().ioContextFree(context);
}
int av_probe_input_buffer2(AVIOContext* input, const AVInputFormat** format, const char* url,
                           void* logContext, unsigned offset, unsigned maxProbeSize) {
    return Libav().probeInputBuffer(input, format, url, logContext, offset, maxProbeSize);
}
AVFormatContext* avformat_alloc_context() {
    return Libav().allocContext();
}
int avformat_open_input(AVFormatContext** context, const char* url, const AVInputFormat* format,
                        AVDictionary** options) {
    return Libav().openInput(context, url, format, options);
}
int avformat_find_stream_info(AVFormatContext* context, AVDictionary** options) {
    return Libav().findStreamInfo(context, options);
}
void avformat_close_input(AVFormatContext** context) {
    Libav().closeInput(context);
}

} // extern "C"
