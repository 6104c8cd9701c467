/*
 * Compares texts and makes sort keys through one shared collator, so both give the same order. It
 * is built on first use and keeps the locale of that moment.
 */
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
        // Digits compare one by one, so "10.avi" sorts before "9.avi".
        made.setNumericMode(false);
        return made;
    }();
    return collator;
}

} // namespace

int CompareTexts(const QString& left, const QString& right) {
    return ListCollator().compare(left, right);
}

QCollatorSortKey PathSortKey(const QString& path) {
    return ListCollator().sortKey(path);
}

} // namespace lorvent
