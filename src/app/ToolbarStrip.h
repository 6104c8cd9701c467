#pragma once

#include "PaletteStyledFrame.h"

#include <QString>
#include <QToolButton>

namespace lorvent {

// The strip of toolbar groups along the top of the main window: groups side by side, each
// with its caption, if it has one, centred below its controls; its colours come from the
// palette, tinted with its highlight.
class ToolbarStrip : public PaletteStyledFrame {
public:
    explicit ToolbarStrip(QWidget* parent);

    // Appends a group and returns the widget that takes its controls (laid out in a row).
    // A group without a caption gives its controls the whole height.
    QWidget* AddGroup(const QString& objectName, const QString& caption = {});
    // Ends the row: the space right of the last group stays empty.
    void EndGroups();
};

// A toolbar button with its picture above its caption.
QToolButton* MakeToolbarButton(QWidget* group, const QString& objectName, const QString& caption);

} // namespace lorvent
