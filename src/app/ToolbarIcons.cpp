/*
 * Gives buttons their drawn glyphs at once and swaps them for the desktop theme's icons when
 * asked.
 */
#include "ToolbarIcons.h"

#include <QAbstractButton>

namespace lorvent {

QString ThemeIconName(Glyph glyph) {
    switch (glyph) {
    case Glyph::AddFile:
        return "document-open";
    case Glyph::AddFolder:
        return "folder-open";
    case Glyph::Delete:
        return "edit-delete";
    case Glyph::DeleteAll:
        return "edit-clear";
    case Glyph::Download:
        return "go-down";
    case Glyph::Services:
        return "preferences-system";
    case Glyph::About:
        return "help-about";
    case Glyph::Stop:
        return "process-stop";
    }
    return {};
}

void ToolbarIcons::Add(QAbstractButton& button, Glyph glyph) {
    button.setIcon(GlyphIcon(glyph));
    // Only the address is kept, so the button must live as long as ShowThemeIcons may be called.
    m_buttons.emplace_back(&button, glyph);
}

void ToolbarIcons::ShowThemeIcons() {
    for (const auto& [button, glyph] : m_buttons) {
        // Each call starts from the name again, so a button whose icon the new theme lacks goes
        // back to its glyph instead of keeping the old theme's icon.
        const QIcon themed = QIcon::fromTheme(ThemeIconName(glyph));
        button->setIcon(themed.isNull() ? GlyphIcon(glyph) : themed);
    }
}

} // namespace lorvent
