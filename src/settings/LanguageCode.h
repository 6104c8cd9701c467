#pragma once

#include "sources/SubtitleSource.h"

#include <QString>
#include <utility>

namespace lorvent {

// A language code as the user typed it in the language dialog, such as "HRV". Only a code of
// exactly Length characters is ever sent to a service; a code of another length is kept as
// it is, so that it can be refused with a message instead of being cut to one the user
// never chose.
class LanguageCode {
public:
    static constexpr qsizetype Length = 3;

    // The codes in force until languages.ini says otherwise; the first start of an installed
    // copy takes its codes from the user's locale instead.
    static LanguageCode DefaultPrimary() { return LanguageCode(QStringLiteral("HRV")); }
    static LanguageCode DefaultSecondary() { return LanguageCode(QStringLiteral("ENG")); }

    LanguageCode() = default;
    explicit LanguageCode(QString text) : m_text(std::move(text)) {}

    const QString& Text() const { return m_text; }
    bool HasValidLength() const { return m_text.size() == Length; }
    // The code as the sources are asked with it.
    SourceLanguage ForSources() const {
        return {m_text.toStdString(), m_text.toLower().toStdString()};
    }

    friend bool operator==(const LanguageCode&, const LanguageCode&) = default;

private:
    QString m_text;
};

} // namespace lorvent
