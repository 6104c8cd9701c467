#pragma once

#include <QIcon>

namespace lorvent {

// The pictures of the toolbar's buttons and of Stop.
enum class Glyph { AddFile, AddFolder, Delete, DeleteAll, Download, Services, About, Stop };

// The glyph as an icon drawn at whatever size and pixel ratio it is shown, in the text colour
// of the application's palette at that moment (light on a dark palette), faded when its button
// is disabled. Drawn rather than decoded from image files, so that the window shows without
// loading any.
QIcon GlyphIcon(Glyph glyph);

} // namespace lorvent
