#pragma once

#include "sources/DownloadQuota.h"

#include <QString>
#include <chrono>

namespace lorvent {

// The downloads a service has left, such as "17 of 20 downloads left, renewed on 17/12/2026
// 01:00.": the renewal in local time, when known.
QString DownloadsLeftText(const DownloadQuota& quota);
// What the status line says of them: the service's label before the same words.
QString DownloadsLeftStatus(const QString& label, const DownloadQuota& quota);

// The local time of a moment, as the locale writes it shortly.
QString LocalTimeText(std::chrono::system_clock::time_point moment);

} // namespace lorvent
