#pragma once

#include "sources/DownloadQuota.h"

#include <QString>
#include <chrono>

namespace lorvent {

// What the status line says of the downloads a service has left, such as "OpenSubtitles: 17
// of 20 downloads left, renewed on 17/12/2026 01:00.": the renewal in local time, when known.
QString DownloadsLeftText(const QString& label, const DownloadQuota& quota);

// The local time of a moment, as the locale writes it shortly.
QString LocalTimeText(std::chrono::system_clock::time_point moment);

} // namespace lorvent
