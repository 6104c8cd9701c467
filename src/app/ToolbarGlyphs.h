#pragma once

#include <QIcon>

namespace lorvent {

// The pictures of the toolbar's buttons and of Stop.
enum class Glyph { AddFile, AddFolder, Delete, DeleteAll, Download, Services, About, Stop };

// The glyph as an icon drawn at whatever size and pixel ratio it is shown, greyed when its
// button is disabled. Drawn rather than looked up in the icon theme and decoded from image
// files: that took a third of the program's start-up.
QIcon GlyphIcon(Glyph glyph);

} // namespace lorvent
