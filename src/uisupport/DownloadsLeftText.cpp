#include "DownloadsLeftText.h"

#include <QDateTime>
#include <QLocale>

namespace lorvent {

QString LocalTimeText(std::chrono::system_clock::time_point moment) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString DownloadsLeftText(const DownloadQuota& quota) {
    QString text = QString::number(quota.remaining);
    if (quota.allowed > 0)
        text += " of " + QString::number(quota.allowed);
    text += quota.remaining == 1 && quota.allowed <= 0 ? " download left" : " downloads left";
    if (quota.renewsAt)
        text += ", renewed on " + LocalTimeText(*quota.renewsAt);
    return text + ".";
}

QString DownloadsLeftStatus(const QString& label, const DownloadQuota& quota) {
    return label + ": " + DownloadsLeftText(quota);
}

} // namespace lorvent
