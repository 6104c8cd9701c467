#include "ToolbarGlyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace lorvent {
namespace {

// Every glyph is drawn on a grid of 24 by 24, scaled to the rectangle asked for.
constexpr qreal Grid = 24.0;

QPen Outline(const QColor& colour, qreal width = 1.2) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawPage(QPainter& painter) {
    QPainterPath page;
    page.moveTo(5.5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5.5, 21.5);
    page.closeSubpath();
    painter.setPen(Outline(QColor(0x7a, 0x8a, 0x99)));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    QPainterPath corner;
    corner.moveTo(14.5, 2.5);
    corner.lineTo(14.5, 7.5);
    corner.lineTo(19.5, 7.5);
    corner.closeSubpath();
    painter.setBrush(QColor(0xdd, 0xe3, 0xea));
    painter.drawPath(corner);
}

void DrawFolder(QPainter& painter) {
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(9.0, 5.5);
    back.lineTo(11.0, 7.5);
    back.lineTo(21.5, 7.5);
    back.lineTo(21.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    painter.setPen(Outline(QColor(0x2f, 0x6d, 0xb0)));
    painter.setBrush(QColor(0x4a, 0x90, 0xd9));
    painter.drawPath(back);
    QLinearGradient front(0, 9.5, 0, 19.5);
    front.setColorAt(0, QColor(0x8c, 0xc4, 0xf5));
    front.setColorAt(1, QColor(0x5a, 0xa0, 0xe6));
    painter.setBrush(front);
    painter.drawRect(QRectF(2.5, 9.5, 19.0, 10.0));
}

void DrawCross(QPainter& painter, const QColor& colour, qreal width) {
    painter.setPen(Outline(colour, width));
    painter.drawLine(QPointF(6, 6), QPointF(18, 18));
    painter.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void DrawBin(QPainter& painter) {
    const QColor edge(0x5f, 0x66, 0x6d);
    painter.setPen(Outline(edge));
    QLinearGradient metal(5, 0, 19, 0);
    metal.setColorAt(0, QColor(0xc9, 0xce, 0xd3));
    metal.setColorAt(0.5, QColor(0xf2, 0xf4, 0xf6));
    metal.setColorAt(1, QColor(0xb4, 0xba, 0xc0));
    painter.setBrush(metal);
    QPainterPath body;
    body.moveTo(6.0, 7.5);
    body.lineTo(18.0, 7.5);
    body.lineTo(17.0, 21.5);
    body.lineTo(7.0, 21.5);
    body.closeSubpath();
    painter.drawPath(body);
    for (const qreal x : {9.5, 12.0, 14.5})
        painter.drawLine(QPointF(x, 10.5), QPointF(x, 18.5));
    painter.drawRoundedRect(QRectF(4.5, 4.5, 15.0, 3.0), 1.0, 1.0);
    painter.drawLine(QPointF(10.0, 4.5), QPointF(10.5, 2.5));
    painter.drawLine(QPointF(10.5, 2.5), QPointF(13.5, 2.5));
    painter.drawLine(QPointF(13.5, 2.5), QPointF(14.0, 4.5));
}

void DrawDisc(QPainter& painter, const QColor& light, const QColor& dark) {
    QRadialGradient shade(QPointF(9, 8), 14);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.setPen(Outline(dark.darker(130)));
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(2.5, 2.5, 19.0, 19.0));
}

void DrawDownload(QPainter& painter) {
    DrawDisc(painter, QColor(0x7c, 0xd0, 0x6b), QColor(0x2e, 0x8b, 0x2e));
    QPainterPath arrow;
    arrow.moveTo(10.0, 6.5);
    arrow.lineTo(14.0, 6.5);
    arrow.lineTo(14.0, 11.5);
    arrow.lineTo(17.0, 11.5);
    arrow.lineTo(12.0, 17.5);
    arrow.lineTo(7.0, 11.5);
    arrow.lineTo(10.0, 11.5);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

void DrawGlobe(QPainter& painter) {
    DrawDisc(painter, QColor(0x8f, 0xc8, 0xf4), QColor(0x25, 0x6e, 0xbd));
    painter.setPen(Outline(QColor(255, 255, 255, 210), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(8.0, 2.5, 8.0, 19.0));
    painter.drawLine(QPointF(12.0, 2.5), QPointF(12.0, 21.5));
    painter.drawLine(QPointF(2.5, 12.0), QPointF(21.5, 12.0));
    painter.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    painter.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
}

void DrawInformation(QPainter& painter) {
    DrawDisc(painter, QColor(0x8f, 0xc8, 0xf4), QColor(0x25, 0x6e, 0xbd));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(10.6, 5.5, 2.8, 2.8));
    painter.drawRoundedRect(QRectF(10.7, 9.8, 2.6, 8.7), 0.8, 0.8);
}

void DrawStop(QPainter& painter) {
    DrawDisc(painter, QColor(0xf2, 0x7a, 0x6e), QColor(0xc0, 0x1e, 0x1e));
    painter.setPen(Outline(Qt::white, 2.4));
    painter.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    painter.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

void Draw(QPainter& painter, Glyph glyph) {
    switch (glyph) {
    case Glyph::AddFile:
        DrawPage(painter);
        break;
    case Glyph::AddFolder:
        DrawFolder(painter);
        break;
    case Glyph::Delete:
        DrawCross(painter, QColor(0xc8, 0x2a, 0x2a), 3.0);
        break;
    case Glyph::DeleteAll:
        DrawBin(painter);
        break;
    case Glyph::Download:
        DrawDownload(painter);
        break;
    case Glyph::Services:
        DrawGlobe(painter);
        break;
    case Glyph::About:
        DrawInformation(painter);
        break;
    case Glyph::Stop:
        DrawStop(painter);
        break;
    }
}

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : m_glyph(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        const qreal side = std::min(rect.width(), rect.height());
        painter->translate((rect.width() - side) / 2.0, (rect.height() - side) / 2.0);
        painter->scale(side / Grid, side / Grid);
        // A disabled button's picture is faded, as the style fades its caption.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        Draw(*painter, m_glyph);
        painter->restore();
    }

    // On a transparent ground: QIconEngine's own pixmap leaves the ground as it was allocated.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new GlyphEngine(m_glyph); }

private:
    Glyph m_glyph;
};

} // namespace

QIcon GlyphIcon(Glyph glyph) {
    return QIcon(new GlyphEngine(glyph));
}

} // namespace lorvent
