/*
 * Lays out the toolbar as a row of framed groups and styles them from the palette. AddGroup is
 * called once for each group and returns the inner widget, whose row layout MakeToolbarButton
 * fills; EndGroups comes last and pushes the groups to the left. The style sheet finds its targets
 * by the object name and the "class" properties set here, so both sides must change together.
 */
#include "ToolbarStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace lorvent {
namespace {

// Takes the palette as a parameter, so that the same function gives new colours when the frame is
// styled again.
QString StripSheet(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const QColor tint = palette.color(QPalette::Highlight);
    return "#AdvToolBarPager1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 " +
           Tinted(ground, tint, 0.04) + ", stop:1 " + Tinted(ground, tint, 0.22) +
           "); border-bottom: 1px solid " + Tinted(ground, tint, 0.5) +
           "; }"
           " QFrame[class=\"ToolbarGroup\"] { background: transparent; border: 1px solid " +
           Tinted(ground, tint, 0.35) +
           "; border-radius: 3px; }"
           " QLabel[class=\"ToolbarGroupCaption\"] { color: " +
           Tinted(palette.color(QPalette::WindowText), tint, 0.55) +
           "; border: none; font-size: 7pt; }"
           " QToolButton { padding: 1px; }";
}

} // namespace

ToolbarStrip::ToolbarStrip(QWidget* parent) : PaletteStyledFrame(StripSheet, parent) {
    setObjectName("AdvToolBarPager1");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
}

QWidget* ToolbarStrip::AddGroup(const QString& objectName, const QString& caption) {
    auto* group = new QFrame(this);
    group->setObjectName(objectName);
    // Set while the group is being built: a style sheet matches a property when the widget is
    // polished, and a later change would not restyle it by itself.
    group->setProperty("class", "ToolbarGroup");
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(1, 1, 1, 0);
    column->setSpacing(0);

    auto* controls = new QWidget(group);
    auto* controlRow = new QHBoxLayout(controls);
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->setSpacing(0);
    // The stretch gives the controls the height that the caption leaves, or the whole of it
    // without one.
    column->addWidget(controls, 1);

    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, group);
        label->setProperty("class", "ToolbarGroupCaption");
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }

    layout()->addWidget(group);
    return controls;
}

void ToolbarStrip::EndGroups() {
    // The cast holds because the constructor made this layout. A group added after this call would
    // land to the right of the empty space.
    static_cast<QHBoxLayout*>(layout())->addStretch(1);
}

// The group must have a box layout already, as the widget returned by AddGroup has; its layout is
// cast without a check.
QToolButton* MakeToolbarButton(QWidget* group, const QString& objectName, const QString& caption) {
    auto* button = new QToolButton(group);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setIconSize({24, 24});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumHeight(53);
    // At the top, so that glyphs and captions line up across groups with and without a
    // group caption below.
    static_cast<QBoxLayout*>(group->layout())->addWidget(button, 0, Qt::AlignTop);
    return button;
}

} // namespace lorvent
