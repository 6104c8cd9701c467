#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Marks an English text a person reads, in `context`, for the translation catalogues; its
// arguments (%1 to %9) follow with Phrase::With. lupdate finds these with
// -tr-function-alias QT_TRANSLATE_NOOP+=LORVENT_PHRASE,QT_TRANSLATE_N_NOOP+=LORVENT_COUNTED_PHRASE
#define LORVENT_PHRASE(context, text) ::lorvent::Phrase::Marked(context, text)
// The same for a text that counts something with %n; Phrase::Counting gives the count.
#define LORVENT_COUNTED_PHRASE(context, text) ::lorvent::Phrase::Marked(context, text)
// Marks a fixed English text kept as it is, such as a source's field label, which the face that
// shows it translates in `context` (lupdate: QT_TRANSLATE_NOOP+=LORVENT_TEXT).
#define LORVENT_TEXT(context, text) text

namespace lorvent {

// A text a person reads, kept so that it can be shown in English (for a program reading it,
// and anything stored) or in the user's language at the time it is shown. It is one of three
// kinds: words given as they are and never translated (a server's own message, a file name, a
// number), a marked English text with its arguments, or phrases shown one after another.
class Phrase {
public:
    Phrase() = default;
    // Words never translated.
    Phrase(std::string words) : m_text(std::move(words)) {}
    Phrase(const char* words) : m_text(words) {}

    // `source` must outlive the phrase: a literal marked with LORVENT_PHRASE.
    static Phrase Marked(const char* context, const char* source);
    // `parts` one after another, `separator` between each two.
    static Phrase Joined(std::vector<Phrase> parts, const Phrase& separator);

    // The phrase with `arguments` appended to its own: %1 is the first.
    template <typename... Arguments> Phrase With(Arguments&&... arguments) const {
        Phrase phrase = *this;
        (phrase.m_parts.emplace_back(std::forward<Arguments>(arguments)), ...);
        return phrase;
    }
    // The phrase counting `count` (%n), read `englishSingular` in English when it is 1.
    Phrase Counting(int count, const char* englishSingular) const;

    bool IsEmpty() const;

    std::string English() const;

    // The text of a marked phrase in another language, with %n filled in: what `lookUp` gives
    // for the context, the English source and the count (-1 for none) of each marked phrase.
    using LookUp = std::function<std::string(const char* context, const char* source, int count)>;
    std::string Rendered(const LookUp& lookUp) const;

private:
    enum class Kind { Words, Marked, Sequence };

    std::string EnglishPattern() const;

    Kind m_kind = Kind::Words;
    std::string m_text;               // the words, or the separator's place
    const char* m_context = nullptr;  // marked only
    const char* m_source = nullptr;   // marked only
    const char* m_singular = nullptr; // marked, counting only
    int m_count = -1;
    std::vector<Phrase> m_parts; // the arguments, or the sequence
};

// `pattern` with each %1 to %9 replaced by the argument it numbers and each %n by `count`
// (when not negative), in one pass: an argument's own % signs are left as they are.
std::string FilledPattern(std::string_view pattern, const std::vector<std::string>& arguments,
                          int count = -1);

} // namespace lorvent
