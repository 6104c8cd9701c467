#pragma once

#include "ToolbarGlyphs.h"

#include <QString>
#include <utility>
#include <vector>

class QAbstractButton;

namespace lorvent {

// The freedesktop name of the icon that stands for `glyph` in an icon theme.
QString ThemeIconName(Glyph glyph);

// The pictures of the window's buttons: the desktop icon theme's where it has the icon, the
// glyphs drawn here otherwise. The theme is looked up only when asked, after the window shows:
// finding its files is no part of the start-up.
class ToolbarIcons {
public:
    // Gives `button` the glyph; the theme's icon once ShowThemeIcons finds one.
    void Add(QAbstractButton& button, Glyph glyph);
    // Looks up the icon theme as it is now, which follows the desktop's palette.
    void ShowThemeIcons();

private:
    std::vector<std::pair<QAbstractButton*, Glyph>> m_buttons;
};

} // namespace lorvent
