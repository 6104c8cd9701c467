/*
 * Keeps a list and a stack of pages in step by giving a page the same index in both. The list
 * leads: a change of its current row, by the user or by ShowPage, switches the stack.
 */
#include "SettingsPages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

namespace lorvent {

SettingsPages::SettingsPages(QWidget* parent)
    : QWidget(parent), m_list(new QListWidget(this)), m_pages(new QStackedWidget(this)) {
    m_list->setObjectName("LPages");
    m_list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setSpacing(2);
    // As wide as its longest entry, whatever the entries come to say.
    m_list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_list);
    row->addWidget(m_pages, 1);
    connect(m_list, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

QListWidgetItem& SettingsPages::AddPage(const QString& title, QWidget* page) {
    // The page goes in before its entry, so that the stack has its index when the first row
    // becomes current.
    m_pages->addWidget(page);
    auto* item = new QListWidgetItem(title, m_list);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (m_list->count() == 1)
        m_list->setCurrentRow(0);
    return *item;
}

void SettingsPages::ShowPage(const QWidget* page) {
    const int index = m_pages->indexOf(page);
    // A widget that is not in the stack has index -1 and leaves the choice as it is.
    if (index >= 0)
        m_list->setCurrentRow(index);
}

QWidget* SettingsPages::CurrentPage() const {
    return m_pages->currentWidget();
}

} // namespace lorvent
