#include "ContainerReading.h"

#include "CountedFileInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace lorvent::containers {
namespace {

// How far the container is looked for: a video container names itself in its first bytes
// (EBML, ftyp, RIFF, a transport stream's sync bytes), and every further step of the probe
// tries each of FFmpeg's few hundred formats on the bytes again: a file that is no movie cost
// 11 ms when it was looked for as far as below.
constexpr unsigned RecognitionBytes = 32 * 1024;
// Below this score the probe only guesses (a raw stream that random bytes happen to resemble),
// and reading the guess's streams decodes bytes that are no movie's, for nothing.
constexpr int LeastRecognition = AVPROBE_SCORE_RETRY;
// How far a demuxer may read to tell its streams where the header does not (MPEG-TS): enough
// for the tables and the first frames of a broadcast at a high rate.
constexpr std::int64_t ProbeBytes = 256 * 1024;
constexpr std::int64_t AnalyzeMicroseconds = 2 * AV_TIME_BASE;

// Frame rates outside these are a container's time base or a guess, not the video's.
constexpr double LowestFrameRate = 1.0;
constexpr double HighestFrameRate = 300.0;

std::optional<double> RateOf(AVRational rate) {
    if (rate.num <= 0 || rate.den <= 0)
        return std::nullopt;
    const double value = av_q2d(rate);
    if (value < LowestFrameRate || value > HighestFrameRate)
        return std::nullopt;
    return value;
}

// The movie's picture: its first video stream that is no cover picture.
const AVStream* PictureOf(const AVFormatContext& format) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream* stream = format.streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0)
            return stream;
    }
    return nullptr;
}

std::optional<std::chrono::milliseconds> DurationOf(const AVFormatContext& format,
                                                    const AVStream* picture) {
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
        return std::chrono::milliseconds(av_rescale(format.duration, 1000, AV_TIME_BASE));
    if (picture != nullptr && picture->duration != AV_NOPTS_VALUE && picture->duration > 0)
        return std::chrono::milliseconds(
            av_rescale_q(picture->duration, picture->time_base, AVRational{1, 1000}));
    return std::nullopt;
}

std::optional<double> FrameRateOf(const AVStream& picture) {
    if (std::optional<double> average = RateOf(picture.avg_frame_rate))
        return average;
    return RateOf(picture.r_frame_rate);
}

std::string LanguageOf(const AVStream& stream) {
    const AVDictionaryEntry* tag = av_dict_get(stream.metadata, "language", nullptr, 0);
    if (tag == nullptr)
        return {};
    std::string language = tag->value;
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language == "und" ? std::string() : language;
}

InsideSubtitle SubtitleOf(const AVStream& stream) {
    InsideSubtitle subtitle;
    subtitle.stream = stream.index;
    subtitle.language = LanguageOf(stream);
    subtitle.forced = (stream.disposition & AV_DISPOSITION_FORCED) != 0;
    subtitle.hearingImpaired = (stream.disposition & AV_DISPOSITION_HEARING_IMPAIRED) != 0;
    if (const AVCodecDescriptor* codec = avcodec_descriptor_get(stream.codecpar->codec_id)) {
        subtitle.text = (codec->props & AV_CODEC_PROP_TEXT_SUB) != 0;
        subtitle.codec = codec->name;
    }
    return subtitle;
}

// What a container with a picture tells; none without one: a subtitle or sound file, or a
// movie whose index was cut off before its streams.
std::optional<MovieFacts> FactsOf(const AVFormatContext& format) {
    const AVStream* picture = PictureOf(format);
    if (picture == nullptr)
        return std::nullopt;
    MovieFacts facts;
    facts.duration = DurationOf(format, picture);
    facts.frameRate = FrameRateOf(*picture);
    if (picture->codecpar->width > 0 && picture->codecpar->height > 0) {
        facts.width = picture->codecpar->width;
        facts.height = picture->codecpar->height;
    }
    for (unsigned i = 0; i < format.nb_streams; ++i)
        if (format.streams[i]->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE)
            facts.subtitles.push_back(SubtitleOf(*format.streams[i]));
    return facts;
}

// Whether the header alone told all there is to know, so that no frame need be read.
bool HeaderTellsAll(const AVFormatContext& format) {
    const std::optional<MovieFacts> facts = FactsOf(format);
    return facts && facts->duration && facts->frameRate && facts->width;
}

// The container the content names (a name ending in ".srt" or ".txt" must not); AVI's is read
// as a stream that cannot seek, since its demuxer otherwise reads its whole index at the
// file's end (16 bytes a frame: megabytes for a film) for nothing its header does not tell.
const AVInputFormat* ContainerOf(AVIOContext& input) {
    const AVInputFormat* container = nullptr;
    if (av_probe_input_buffer2(&input, &container, "", nullptr, 0, RecognitionBytes) <
        LeastRecognition)
        return nullptr;
    if (std::string_view(container->name) == "avi")
        input.seekable = 0;
    return container;
}

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};

} // namespace

ContainerRead ReadContainer(const std::filesystem::path& movie) {
    // The program prints nothing of the libraries' own.
    static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
    (void)silenced;
    CountedFileInput input(movie);
    if (input.Context() == nullptr)
        return {};
    const AVInputFormat* container = ContainerOf(*input.Context());
    AVFormatContext* opening = container ? avformat_alloc_context() : nullptr;
    if (opening == nullptr)
        return {std::nullopt, input.BytesRead()};
    opening->pb = input.Context();
    opening->probesize = ProbeBytes;
    opening->max_analyze_duration = AnalyzeMicroseconds;
    if (avformat_open_input(&opening, "", container, nullptr) < 0)
        return {std::nullopt, input.BytesRead()};
    const std::unique_ptr<AVFormatContext, FormatCloser> format(opening);
    if (!HeaderTellsAll(*format))
        avformat_find_stream_info(format.get(), nullptr);
    return {FactsOf(*format), input.BytesRead()};
}

} // namespace lorvent::containers
