#pragma once

#include <QDateTime>
#include <stdexcept>
#include <string>
#include <utility>

namespace lorvent {

// Any failure of the OpenSubtitles REST service that is not a failed transfer (those
// raise HttpError). The message is meant for the user.
class RestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer that is not JSON, or JSON without the members the request needs.
class RestAnswerError : public RestError {
public:
    using RestError::RestError;
};

// The service answered a request with a status outside 2xx. The message is the service's
// own, or the status line when the answer carries none.
class RestRefusal : public RestError {
public:
    RestRefusal(const std::string& message, long status) : RestError(message), m_status(status) {}
    long Status() const { return m_status; }

private:
    long m_status;
};

// The download counts of an account (or of an address, without one) as a download answer
// reports them.
struct DownloadQuota {
    int requests = 0;  // downloads made in the current period
    int remaining = 0; // downloads left in it
    std::string message;
    std::string resetTime;  // the time left, in the service's words
    QDateTime resetTimeUtc; // invalid when the answer does not say
};

// A download refused because the quota is used up (status 406).
class QuotaReachedError : public RestRefusal {
public:
    explicit QuotaReachedError(DownloadQuota quota)
        : RestRefusal(quota.message, 406), m_quota(std::move(quota)) {}
    const DownloadQuota& Quota() const { return m_quota; }

private:
    DownloadQuota m_quota;
};

} // namespace lorvent
