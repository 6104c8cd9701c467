#pragma once

#include "platform/HttpError.h"
#include "sources/DownloadQuota.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace lorvent::rest {

// An answer of the OpenSubtitles REST service that is not JSON, or JSON without the members
// the request needs. The message is meant for the user.
class RestAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a download answer, or the refusal of one, says about the download limit.
struct QuotaReport {
    DownloadQuota quota;
    std::string message; // the service's own words
};

// A download refused because the download limit is used up (status 406 with the counts).
class QuotaReachedError : public HttpProtocolError {
public:
    QuotaReachedError(const std::string& statusLine, QuotaReport report)
        : HttpProtocolError(statusLine, 406, report.message,
                            LORVENT_PHRASE("RestErrors", "The download limit is reached")),
          m_quota(std::move(report.quota)) {}
    const DownloadQuota& Quota() const { return m_quota; }

private:
    DownloadQuota m_quota;
};

} // namespace lorvent::rest
