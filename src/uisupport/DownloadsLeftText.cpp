#include "DownloadsLeftText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace lorvent {

QString LocalTimeText(std::chrono::system_clock::time_point moment) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString DownloadsLeftText(const DownloadQuota& quota) {
    const int left = quota.remaining;
    // English's own plural is chosen here, so that the texts need no catalogue in English;
    // a translation gives all of its forms for each.
    QString text;
    if (quota.allowed > 0)
        text = QCoreApplication::translate("lorvent::DownloadsLeft", "%n of %1 downloads left",
                                           nullptr, left)
                   .arg(quota.allowed);
    else if (left == 1)
        text = QCoreApplication::translate("lorvent::DownloadsLeft", "%n download left", nullptr,
                                           left);
    else
        text = QCoreApplication::translate("lorvent::DownloadsLeft", "%n downloads left", nullptr,
                                           left);
    if (quota.renewsAt)
        //: %1 is how many downloads are left, %2 the day and hour they are renewed.
        text = QCoreApplication::translate("lorvent::DownloadsLeft", "%1, renewed on %2")
                   .arg(text, LocalTimeText(*quota.renewsAt));
    return text + ".";
}

QString DownloadsLeftStatus(const QString& label, const DownloadQuota& quota) {
    //: %1 is the name of the service, %2 the downloads it has left.
    return QCoreApplication::translate("lorvent::DownloadsLeft", "%1: %2")
        .arg(label, DownloadsLeftText(quota));
}

} // namespace lorvent
