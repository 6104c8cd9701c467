#include "PathOrder.h"

#include <QCollator>
#include <QLocale>

namespace lorvent {
namespace {

const QCollator& ListCollator() {
    static const QCollator collator = [] {
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator made(locale);
        made.setCaseSensitivity(Qt::CaseSensitive);
        made.setNumericMode(false);
        return made;
    }();
    return collator;
}

} // namespace

int CompareTexts(const QString& left, const QString& right) {
    return ListCollator().compare(left, right);
}

bool PathLess(const QString& left, const QString& right) {
    const int order = CompareTexts(left, right);
    return order != 0 ? order < 0 : left < right;
}

} // namespace lorvent
