/*
 * Builds texts as trees of phrases and turns them into strings on demand. Rendered works depth
 * first: the parts become strings, which are then strung together or put in the places a marked
 * pattern numbers. English takes the same path with a look-up that finds nothing.
 */
#include "Phrase.h"

namespace lorvent {

Phrase Phrase::Marked(const char* context, const char* source) {
    Phrase phrase;
    phrase.m_kind = Kind::Marked;
    phrase.m_context = context;
    phrase.m_source = source;
    return phrase;
}

Phrase Phrase::Joined(std::vector<Phrase> parts, const Phrase& separator) {
    Phrase phrase;
    phrase.m_kind = Kind::Sequence;
    for (Phrase& part : parts) {
        // An empty part keeps its separators: "a", "" and "b" joined with ", " read "a, , b".
        if (!phrase.m_parts.empty())
            phrase.m_parts.push_back(separator);
        phrase.m_parts.push_back(std::move(part));
    }
    return phrase;
}

Phrase Phrase::Counting(int count, const char* englishSingular) const {
    Phrase phrase = *this;
    phrase.m_count = count;
    phrase.m_singular = englishSingular;
    return phrase;
}

bool Phrase::IsEmpty() const {
    return m_kind == Kind::Words ? m_text.empty() : English().empty();
}

std::string Phrase::EnglishPattern() const {
    // A count of 0 reads the source, as does 1 when no singular was given.
    return m_count == 1 && m_singular ? m_singular : m_source;
}

std::string Phrase::English() const {
    return Rendered([this](const char*, const char*, int) { return std::string(); });
}

std::string Phrase::Rendered(const LookUp& lookUp) const {
    std::vector<std::string> parts;
    for (const Phrase& part : m_parts)
        parts.push_back(part.Rendered(lookUp));
    switch (m_kind) {
    case Kind::Words:
        break;
    case Kind::Sequence: {
        std::string text;
        for (const std::string& part : parts)
            text += part;
        return text;
    }
    case Kind::Marked: {
        // A look-up that finds nothing leaves the English, singular included.
        const std::string english = FilledPattern(EnglishPattern(), {}, m_count);
        std::string pattern = lookUp(m_context, m_source, m_count);
        // A look-up may hand back the source itself, its count filled in. With source "%n files",
        // singular "%n file" and count 1, that is "1 files", and "1 file" replaces it.
        if (pattern.empty() || pattern == FilledPattern(m_source, {}, m_count))
            pattern = english;
        // The fills above had no arguments and so left %1 to %9 standing for this one.
        return FilledPattern(pattern, parts);
    }
    }
    return m_text;
}

std::string FilledPattern(std::string_view pattern, const std::vector<std::string>& arguments,
                          int count) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // A number beyond the arguments stays as text, and one digit is read: "%12" is the first
        // argument followed by "2".
        const bool numbered =
            next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < arguments.size();
        if (pattern[at] == '%' && numbered) {
            filled += arguments[static_cast<std::size_t>(next - '1')];
            ++at;
        } else if (pattern[at] == '%' && next == 'n' && count >= 0) {
            filled += std::to_string(count);
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace lorvent
