/*
 * Mixes colours for style sheets and gives a frame a sheet built from its window's palette.
 */
#include "PaletteStyledFrame.h"

#include <QPalette>

namespace lorvent {

QString Tinted(const QColor& ground, const QColor& tint, double amount) {
    const auto mix = [amount](int from, int to) {
        // Adding 0.5 before the cast rounds to the nearest value: halfway from 10 to 13 is 11.5,
        // which becomes 12.
        return static_cast<int>(from + (to - from) * amount + 0.5);
    };
    return QColor(mix(ground.red(), tint.red()), mix(ground.green(), tint.green()),
                  mix(ground.blue(), tint.blue()))
        .name();
}

PaletteStyledFrame::PaletteStyledFrame(SheetOf sheetOf, QWidget* parent)
    : QFrame(parent), m_sheetOf(std::move(sheetOf)) {
    Restyle();
}

void PaletteStyledFrame::Restyle() {
    // The window's palette: the frame's own holds what its style sheet set.
    const QString sheet = m_sheetOf(window()->palette());
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

} // namespace lorvent
