/*
 * Draws the toolbar pictures as vector shapes at the moment they are needed. GlyphIcon wraps a
 * GlyphEngine in a QIcon; its paint maps the 24-unit grid onto the target rectangle, sets the pen
 * to the palette's text colour and lets Draw pick the shape. The shape functions share one painter
 * and take their colour from its current pen, so the pen must be set before they run. They change
 * pen and brush freely, because paint saves and restores the painter around them.
 */
#include "ToolbarGlyphs.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>

namespace lorvent {
namespace {

// Every glyph is drawn on a grid of 24 by 24, scaled to the rectangle asked for, in one colour:
// outlines, and the same colour faint where a shape is filled.
constexpr qreal Grid = 24.0;
constexpr float FillOpacity = 0.18f;

// Keeps the colour of the current pen and replaces the rest, so the colour has to be set before
// this call.
void Outline(QPainter& painter, qreal width = 1.5) {
    painter.setPen(QPen(painter.pen().color(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Faint(QPainter& painter) {
    QColor fill = painter.pen().color();
    // Replaces the alpha of the copied colour only; the pen keeps drawing outlines at full
    // strength.
    fill.setAlphaF(FillOpacity);
    painter.setBrush(fill);
}

void Solid(QPainter& painter) {
    painter.setBrush(painter.pen().color());
}

void DrawPage(QPainter& painter) {
    QPainterPath page;
    page.moveTo(5.5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5.5, 21.5);
    page.closeSubpath();
    Faint(painter);
    painter.drawPath(page);
    QPainterPath corner;
    corner.moveTo(14.5, 2.5);
    corner.lineTo(14.5, 7.5);
    corner.lineTo(19.5, 7.5);
    // The folded corner lies on the page already filled; with the faint brush still set, its
    // triangle would be filled a second time and look darker.
    painter.setBrush(Qt::NoBrush);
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
    Faint(painter);
    painter.drawPath(back);
    painter.drawLine(QPointF(2.5, 10.5), QPointF(21.5, 10.5));
}

void DrawCross(QPainter& painter) {
    // Replaces the 1.5 units that paint has set, since a cross has no filled shape to give it
    // weight.
    Outline(painter, 3.0);
    painter.drawLine(QPointF(6, 6), QPointF(18, 18));
    painter.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void DrawBin(QPainter& painter) {
    QPainterPath body;
    body.moveTo(6.0, 7.5);
    body.lineTo(18.0, 7.5);
    body.lineTo(17.0, 21.5);
    body.lineTo(7.0, 21.5);
    body.closeSubpath();
    Faint(painter);
    painter.drawPath(body);
    for (const qreal x : {9.5, 12.0, 14.5})
        painter.drawLine(QPointF(x, 10.5), QPointF(x, 18.5));
    // The lid and its handle are outlines only; the faint brush set for the body would fill the
    // lid too.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4.5, 4.5, 15.0, 3.0), 1.0, 1.0);
    painter.drawLine(QPointF(10.0, 4.5), QPointF(10.5, 2.5));
    painter.drawLine(QPointF(10.5, 2.5), QPointF(13.5, 2.5));
    painter.drawLine(QPointF(13.5, 2.5), QPointF(14.0, 4.5));
}

void DrawDisc(QPainter& painter) {
    Faint(painter);
    painter.drawEllipse(QRectF(2.5, 2.5, 19.0, 19.0));
}

void DrawDownload(QPainter& painter) {
    DrawDisc(painter);
    QPainterPath arrow;
    arrow.moveTo(10.0, 6.5);
    arrow.lineTo(14.0, 6.5);
    arrow.lineTo(14.0, 11.5);
    arrow.lineTo(17.0, 11.5);
    arrow.lineTo(12.0, 17.5);
    arrow.lineTo(7.0, 11.5);
    arrow.lineTo(10.0, 11.5);
    arrow.closeSubpath();
    // DrawDisc has left the faint brush set, so the solid one must come after it for the arrow to
    // stand out.
    Solid(painter);
    painter.drawPath(arrow);
}

void DrawGlobe(QPainter& painter) {
    DrawDisc(painter);
    // Set after the disc, so that the rim keeps the pen's usual width and only the lines inside it
    // are thin.
    Outline(painter, 1.0);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(8.0, 2.5, 8.0, 19.0));
    painter.drawLine(QPointF(12.0, 2.5), QPointF(12.0, 21.5));
    painter.drawLine(QPointF(2.5, 12.0), QPointF(21.5, 12.0));
    // The rim has radius 9.5 around 12, so at 4.5 units from the centre it is about 8.4 units to
    // each side, from 3.6 to 20.4; lines from 4.5 to 19.5 end just inside it.
    painter.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    painter.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
}

void DrawInformation(QPainter& painter) {
    DrawDisc(painter);
    // Must come before the pen is taken off: Solid reads the pen's colour, and setPen(Qt::NoPen)
    // puts a black pen in its place.
    Solid(painter);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(10.6, 5.5, 2.8, 2.8));
    painter.drawRoundedRect(QRectF(10.7, 9.8, 2.6, 8.7), 0.8, 0.8);
}

void DrawStop(QPainter& painter) {
    DrawDisc(painter);
    Outline(painter, 2.4);
    painter.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    painter.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

// A glyph without a case here would give an empty picture, so a new enumerator needs its own case.
void Draw(QPainter& painter, Glyph glyph) {
    switch (glyph) {
    case Glyph::AddFile:
        DrawPage(painter);
        break;
    case Glyph::AddFolder:
        DrawFolder(painter);
        break;
    case Glyph::Delete:
        DrawCross(painter);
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

// An icon engine that holds nothing but which glyph it draws. With no picture stored, each paint
// takes the size and the palette as they are then.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : m_glyph(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // The largest square that fits is centred in the rectangle: 48 by 32 gives a side of 32, a
        // shift of 8 to the right and none down, and a scale of 32 / 24, about 1.33.
        const qreal side = std::min(rect.width(), rect.height());
        painter->translate((rect.width() - side) / 2.0, (rect.height() - side) / 2.0);
        painter->scale(side / Grid, side / Grid);
        // A disabled button's picture is faded, as the style fades its caption.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        // The palette of the moment: a picture is drawn again when its button is painted.
        painter->setPen(QGuiApplication::palette().color(QPalette::ButtonText));
        // setPen with a colour alone gives a pen one unit wide with default ends; this restores
        // the glyphs' width and round joins, which shapes without their own Outline call rely on.
        Outline(*painter);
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

    // The caller owns the copy; QIcon asks for one when it has to detach from a shared icon.
    QIconEngine* clone() const override { return new GlyphEngine(m_glyph); }

private:
    Glyph m_glyph;
};

} // namespace

QIcon GlyphIcon(Glyph glyph) {
    // QIcon takes ownership of the engine.
    return QIcon(new GlyphEngine(glyph));
}

} // namespace lorvent
