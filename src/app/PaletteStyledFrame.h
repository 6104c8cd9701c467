#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <functional>

class QPalette;

namespace lorvent {

// `ground` moved towards `tint` by `amount` (0 to 1), as a style sheet writes a colour.
QString Tinted(const QColor& ground, const QColor& tint, double amount);

// A frame whose style sheet is made from its window's palette, so that its colours suit a
// light palette and a dark one alike.
class PaletteStyledFrame : public QFrame {
    Q_OBJECT
public:
    using SheetOf = std::function<QString(const QPalette&)>;
    PaletteStyledFrame(SheetOf sheetOf, QWidget* parent);

    // Makes the sheet again from the window's palette. A window with a style sheet of its own
    // does not pass a new palette on to its children: it calls this when its palette changes.
    void Restyle();

private:
    SheetOf m_sheetOf;
};

} // namespace lorvent
