/*
 * Paints a tick and a cross from line segments, each once, and hands out copies of the kept icons
 * afterwards.
 */
#include "FoundImages.h"

#include <QPainter>
#include <QPixmap>

namespace lorvent {
namespace {

QIcon Drawn(const QColor& colour, const QList<QPointF>& strokes) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Pairs of points are line segments.
    for (qsizetype i = 0; i + 1 < strokes.size(); i += 2)
        painter.drawLine(strokes[i], strokes[i + 1]);
    return QIcon(pixmap);
}

} // namespace

QIcon FoundImageIcon(FoundImage image) {
    // Painted on the first call, so the QGuiApplication that a QPixmap needs must exist by then.
    // The point (6, 12) appears twice because each segment lists both its ends.
    static const QIcon tick =
        Drawn(QColor(0x1e, 0x9e, 0x2f), {{2.5, 8.5}, {6, 12}, {6, 12}, {13.5, 3.5}});
    static const QIcon cross =
        Drawn(QColor(0xd0, 0x20, 0x20), {{3.5, 3.5}, {12.5, 12.5}, {12.5, 3.5}, {3.5, 12.5}});
    return image == FoundImage::Found ? tick : cross;
}

} // namespace lorvent
