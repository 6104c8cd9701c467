#pragma once

#include <QFrame>
#include <QIcon>
#include <QString>
#include <QToolButton>

namespace lorvent {

// The strip of toolbar groups along the top of the main window: groups side by side, each
// with its caption, if it has one, centred below its controls.
class ToolbarStrip : public QFrame {
public:
    explicit ToolbarStrip(QWidget* parent);

    // Appends a group and returns the widget that takes its controls (laid out in a row).
    // A group without a caption gives its controls the whole height.
    QWidget* AddGroup(const QString& objectName, const QString& caption = {});
    // Ends the row: the space right of the last group stays empty.
    void EndGroups();
};

// A toolbar button with its glyph above its caption.
QToolButton* MakeToolbarButton(QWidget* group, const QString& objectName, const QString& caption,
                               const QIcon& glyph);

} // namespace lorvent
