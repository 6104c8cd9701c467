/*
 * Runs the REST side of a download run: Start checks the languages and logs in, Attempt searches
 * and installs for one movie and language, and End logs out. Refusals at the start are shown to
 * the user and end the run by a false return, while a used-up quota travels back as the cause in
 * an AttemptResult. The quota flag, once set, stays set for the life of the session and stops
 * later attempts before they reach the service.
 */
#include "RestSession.h"

#include "RunWindow.h"
#include "opensubtitles/rest/RestLanguages.h"
#include "opensubtitles/rest/RestSearchAndDownload.h"
#include "platform/FailureCause.h"
#include "platform/HttpError.h"
#include "platform/ServiceSettings.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <QLocale>

namespace lorvent {
namespace {

const QString QuotaReachedCause = QStringLiteral("The download limit is reached.");

// Works on its own copy of the settings, so that the key is in place before the client is
// constructed from them.
RestClientSettings WithKey(RestClientSettings rest, const QString& apiKey) {
    rest.apiKey = apiKey.toStdString();
    return rest;
}

} // namespace

// A valid renewal time is preferred and shown as a local date and time; otherwise the service's
// own text is used, and with neither the sentence just ends after "is reached".
QString QuotaReachedMessage(const DownloadQuota& quota) {
    const QString label = SettingText(settings::OpenSubtitlesLabel);
    QString text = "The download limit of " + label + " is reached";
    if (quota.resetTimeUtc.isValid())
        text += "; it renews on " +
                QLocale().toString(quota.resetTimeUtc.toLocalTime(), QLocale::ShortFormat);
    else if (!quota.resetTime.empty())
        text += "; it renews in " + QString::fromStdString(quota.resetTime);
    return text + ".\n" + label + " is not asked again in this run.";
}

RestSession::RestSession(HttpClient http, RestClientSettings rest, const ServiceChoices& choices,
                         RunWindow& window)
    : m_client(std::move(http), WithKey(std::move(rest), choices.apiKey)),
      m_username(choices.username), m_window(window) {}

// The false return lets Start show the cause and end in one statement.
bool RestSession::Refuse(const QString& cause) {
    m_window.WindowPrompts().PlainMessage(LogInFailedHeadline() + "\n" + cause, MessageIcon::None);
    return false;
}

// The languages are checked before the login, so a code the service lacks ends the run without
// logging in.
bool RestSession::Start() {
    // Codes of the wrong length are the run's own check, after the session start.
    for (const LanguageCode& language :
         {m_window.PrimaryLanguage(), m_window.SecondaryLanguage()}) {
        if (!language.HasValidLength())
            continue;
        const QString& code = language.Text();
        try {
            // Called only for the exception it raises; Attempt converts the code again when it
            // needs the result.
            RestLanguageCode(code.toStdString());
        } catch (const LanguageCodeError& error) {
            m_window.WindowPrompts().PlainMessage(QString::fromUtf8(error.what()) + ".",
                                                  MessageIcon::Warning);
            return false;
        }
    }
    if (m_username.isEmpty())
        return true;
    const std::optional<QString> password = m_window.OpenSubtitlesPassword(m_username);
    // Only a missing password refuses here; an empty one is still sent to the service.
    if (!password)
        return Refuse("No password was given for " + m_username + ".");
    try {
        m_client.Login(m_username.toStdString(), password->toStdString());
    } catch (const RestError& error) {
        return Refuse(QString::fromUtf8(error.what()));
    } catch (const HttpError& error) {
        return Refuse(QString::fromStdString(PlainCause(error)));
    }
    return true;
}

AttemptResult RestSession::Attempt(const std::filesystem::path& moviePath,
                                   const OpenSubtitlesMovieHash& hash, const QString& language) {
    if (m_quotaReached)
        return {0, QuotaReachedCause};
    const RestSearchOutcome outcome =
        RestSearchAndDownload(m_client, moviePath, hash, RestLanguageCode(language.toStdString()),
                              m_window.AllSubtitles(), [this] { m_window.Repaint(); });
    // The flag is set along with the message, so the user is told once: the next Attempt returns
    // at its first check.
    if (outcome.quotaReached) {
        m_quotaReached = true;
        m_window.WindowPrompts().PlainMessage(QuotaReachedMessage(*outcome.quotaReached),
                                              MessageIcon::Information);
    }
    // A quota used up before anything was installed leaves the movie unserved.
    if (outcome.quotaReached && outcome.installed == 0)
        return {0, QuotaReachedCause};
    // When the quota ran out after at least one subtitle was installed, the count is still
    // returned with no cause, and only the next Attempt reports the limit.
    return {outcome.resultCount, {}};
}

void RestSession::End() {
    m_client.Logout();
}

} // namespace lorvent
