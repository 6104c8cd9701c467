#include "OutcomeText.h"

#include "MovieReport.h"
#include "releases/FrameRateText.h"

#include <QStringList>

namespace lorvent {
namespace {

QString Results(int count) {
    return count == 1 ? QStringLiteral("1 result") : QString::number(count) + " results";
}

// Why results found by name did not fit the movie: "a result that ends 4 min 12 s after the
// movie", each once, in order.
QStringList Misfits(const DownloadResult& result) {
    QStringList misfits;
    for (const std::string& misfit : result.misfits) {
        const QString text = "a result that " + QString::fromStdString(misfit);
        if (!misfits.contains(text))
            misfits << text;
    }
    return misfits;
}

// What happened besides the full subtitle: "; converted to UTF-8 from windows-1250; a forced
// subtitle (foreign parts only) too". Empty when nothing did.
QString Afterwards(const DownloadResult& result) {
    QStringList parts;
    if (result.installed != 0) {
        for (const QString& misfit : Misfits(result))
            parts << "passed over " + misfit;
    }
    if (result.converted)
        parts << "converted from " +
                     QString::fromStdString(releases::FrameRateText(result.converted->from)) +
                     " to " +
                     QString::fromStdString(releases::FrameRateText(result.converted->to)) +
                     " frames a second";
    for (const std::string& from : result.convertedFrom) {
        if (from.empty())
            parts << "its encoding could not be told: saved as it came";
        else if (from == "UTF-8")
            parts << "UTF-8 already";
        else
            parts << "converted to UTF-8 from " + QString::fromStdString(from);
    }
    if (result.forcedInstalled != 0)
        parts << "a forced subtitle (foreign parts only) installed too";
    return parts.isEmpty() ? QString() : "; " + parts.join("; ");
}

} // namespace

QString ServedOutcome(const DownloadResult& result) {
    const QString served =
        result.byName ? "served by name: " + NameMatchText(*result.byName) : "served";
    return served + Afterwards(result);
}

QString NothingServedOutcome(const DownloadResult& result) {
    QStringList passedOver;
    if (result.machineMadePassedOver != 0)
        passedOver << Results(result.machineMadePassedOver) + " made by a machine or an AI";
    if (result.forcedPassedOver != 0)
        passedOver << Results(result.forcedPassedOver) + " of foreign parts only";
    passedOver << Misfits(result);
    const QString outcome = passedOver.isEmpty()
                                ? QStringLiteral("no subtitle")
                                : "no subtitle (passed over " + passedOver.join(" and ") + ")";
    return outcome + Afterwards(result);
}

} // namespace lorvent
