#include "SubtitleTiming.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace lorvent {
namespace {

using std::chrono::milliseconds;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits at the start of `text` as a number, taken from it; empty, and nothing taken, where
// no digit starts it or the number is too large to hold.
std::optional<long long> TakeNumber(std::string_view& text) {
    long long value = 0;
    if (text.empty() || !IsDigit(text.front()))
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// `value` * `factor` + `add`; empty where that is too large to hold. A cue whose times overflow
// is no cue.
std::optional<long long> Scaled(long long value, long long factor, long long add = 0) {
    long long product = 0;
    long long sum = 0;
    if (__builtin_mul_overflow(value, factor, &product) ||
        __builtin_add_overflow(product, add, &sum))
        return std::nullopt;
    return sum;
}

// A clock time at the start of `text`: "h:mm:ss.cc", "mm:ss,mmm" or "hh:mm:ss" with a
// fraction of a second after a dot or a comma; what follows it is left in `text`.
std::optional<milliseconds> TakeClock(std::string_view& text) {
    std::vector<long long> parts;
    while (parts.size() < 3) {
        const std::optional<long long> part = TakeNumber(text);
        if (!part)
            return std::nullopt;
        parts.push_back(*part);
        if (text.empty() || text.front() != ':' || parts.size() == 3)
            break;
        text.remove_prefix(1);
    }
    if (parts.size() < 2)
        return std::nullopt;
    std::optional<long long> seconds = 0;
    for (const long long part : parts) {
        seconds = Scaled(*seconds, 60, part);
        if (!seconds)
            return std::nullopt;
    }
    long long fraction = 0;
    if (!text.empty() && (text.front() == '.' || text.front() == ',') && text.size() > 1 &&
        IsDigit(text[1])) {
        text.remove_prefix(1);
        long long scale = 1000;
        while (!text.empty() && IsDigit(text.front())) {
            scale /= 10;
            fraction += (text.front() - '0') * scale;
            text.remove_prefix(1);
        }
    }
    const std::optional<long long> total = Scaled(*seconds, 1000, fraction);
    if (!total)
        return std::nullopt;
    return milliseconds(*total);
}

// The clock time that is all of `text` but blanks and what follows a blank.
std::optional<milliseconds> ClockOf(std::string_view text) {
    text = TrimmedAsciiSpace(text);
    const std::optional<milliseconds> time = TakeClock(text);
    if (!time || (!text.empty() && text.front() != ' ' && text.front() != '\t'))
        return std::nullopt;
    return time;
}

// "{start}{end}" or "[start][end]": the two numbers, the end empty where it is left out.
struct Bracketed {
    long long start = 0;
    std::optional<long long> end;
    std::string_view rest;
};

std::optional<Bracketed> BracketedPair(std::string_view line, char open, char close) {
    Bracketed pair;
    std::optional<long long> numbers[2];
    for (std::optional<long long>& number : numbers) {
        if (line.empty() || line.front() != open)
            return std::nullopt;
        line.remove_prefix(1);
        number = TakeNumber(line);
        if (line.empty() || line.front() != close)
            return std::nullopt;
        line.remove_prefix(1);
    }
    if (!numbers[0])
        return std::nullopt;
    pair.start = *numbers[0];
    pair.end = numbers[1];
    pair.rest = line;
    return pair;
}

class LastEnd {
public:
    explicit LastEnd(std::optional<double> frameRate) : m_frameRate(frameRate) {}

    void Line(std::string_view line) {
        line = TrimmedAsciiSpace(line);
        if (const std::size_t arrow = line.find("-->"); arrow != std::string_view::npos) {
            // SubRip and WebVTT; WebVTT's cue settings follow the end.
            if (ClockOf(line.substr(0, arrow)))
                Ended(ClockOf(line.substr(arrow + 3)));
        } else if (AsciiLowerCase(line.substr(0, 9)) == "dialogue:") {
            AssDialogue(line.substr(9));
        } else if (const std::optional<Bracketed> frames = BracketedPair(line, '{', '}')) {
            MicroDvd(*frames);
        } else if (const std::optional<Bracketed> tenths = BracketedPair(line, '[', ']')) {
            if (const std::optional<long long> time =
                    Scaled(tenths->end.value_or(tenths->start), 100))
                Ended(milliseconds(*time));
        } else {
            StartOnly(line);
        }
    }

    // SAMI names its cues' starts in tags anywhere in the text.
    void SamiStarts(std::string_view text) {
        const std::string lower = AsciiLowerCase(text);
        for (std::size_t at = lower.find("<sync"); at != std::string::npos;
             at = lower.find("<sync", at + 5)) {
            const std::size_t start = lower.find("start", at);
            const std::size_t tagEnd = lower.find('>', at);
            if (start == std::string::npos || start > tagEnd)
                continue;
            std::string_view value = std::string_view(lower).substr(start + 5);
            while (!value.empty() && (value.front() == ' ' || value.front() == '=' ||
                                      value.front() == '"' || value.front() == '\''))
                value.remove_prefix(1);
            if (const std::optional<long long> time = TakeNumber(value))
                Ended(milliseconds(*time));
        }
    }

    std::optional<milliseconds> Result() const { return m_last; }

private:
    void Ended(std::optional<milliseconds> time) {
        if (time)
            m_last = std::max(m_last.value_or(milliseconds(0)), *time);
    }

    // "Dialogue: Layer,Start,End,Style,...": the end is the third field.
    void AssDialogue(std::string_view fields) {
        for (int field = 0; field < 2; ++field) {
            const std::size_t comma = fields.find(',');
            if (comma == std::string_view::npos)
                return;
            fields.remove_prefix(comma + 1);
        }
        Ended(ClockOf(fields.substr(0, fields.find(','))));
    }

    void MicroDvd(const Bracketed& frames) {
        // The first cue may name the frame rate the others are counted in.
        if (!m_sawFrames && frames.start == 1 && frames.end == 1) {
            double named = 0;
            const std::string_view rest = TrimmedAsciiSpace(frames.rest);
            const auto [end, error] =
                std::from_chars(rest.data(), rest.data() + rest.size(), named);
            if (error == std::errc() && end == rest.data() + rest.size() && named > 0 &&
                named < 1000)
                m_namedFrameRate = named;
        }
        m_sawFrames = true;
        const std::optional<double> rate = m_frameRate ? m_frameRate : m_namedFrameRate;
        if (!rate)
            return;
        const double time = static_cast<double>(frames.end.value_or(frames.start)) * 1000.0 / *rate;
        // 2^63, the first time milliseconds cannot hold.
        if (time < 0x1p63)
            Ended(milliseconds(std::llround(time)));
    }

    // TMPlayer's "0:01:02:text" or "00:01:02=text", and SubViewer's "00:01:02.34,00:01:05.00".
    void StartOnly(std::string_view line) {
        const std::optional<milliseconds> start = TakeClock(line);
        if (!start || line.empty())
            return;
        if (line.front() == ':' || line.front() == '=') {
            Ended(start);
        } else if (line.front() == ',') {
            line.remove_prefix(1);
            Ended(TakeClock(line));
        }
    }

    std::optional<double> m_frameRate;
    std::optional<double> m_namedFrameRate;
    bool m_sawFrames = false;
    std::optional<milliseconds> m_last;
};

} // namespace

std::optional<milliseconds> LastCueEnd(std::string_view text, std::optional<double> frameRate) {
    LastEnd last(frameRate);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        last.Line(text.substr(start, end - start));
        start = end + 1;
    }
    last.SamiStarts(text);
    return last.Result();
}

} // namespace lorvent
