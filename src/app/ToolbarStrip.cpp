#include "ToolbarStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lorvent {

ToolbarStrip::ToolbarStrip(QWidget* parent) : QFrame(parent) {
    setObjectName("AdvToolBarPager1");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setStyleSheet(
        "#AdvToolBarPager1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #EFF6FD, stop:1 #C7DAF0); border-bottom: 1px solid #99B4D1; }"
        " QFrame[class=\"ToolbarGroup\"] { background: transparent; border: 1px solid #A9C2E0;"
        " border-radius: 3px; }"
        " QLabel[class=\"ToolbarGroupCaption\"] { color: #3E6AAA; border: none;"
        " font-size: 7pt; }"
        " QToolButton { padding: 1px; }");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
}

QWidget* ToolbarStrip::AddGroup(const QString& objectName, const QString& caption) {
    auto* group = new QFrame(this);
    group->setObjectName(objectName);
    group->setProperty("class", "ToolbarGroup");
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(1, 1, 1, 0);
    column->setSpacing(0);

    auto* controls = new QWidget(group);
    auto* controlRow = new QHBoxLayout(controls);
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->setSpacing(0);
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
    static_cast<QHBoxLayout*>(layout())->addStretch(1);
}

QToolButton* MakeToolbarButton(QWidget* group, const QString& objectName, const QString& caption,
                               const QIcon& glyph) {
    auto* button = new QToolButton(group);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setIcon(glyph);
    button->setIconSize({24, 24});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumHeight(53);
    group->layout()->addWidget(button);
    return button;
}

} // namespace lorvent
