#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;

namespace lorvent {

// A list of pages on one side and the chosen page beside it, so that the tallest page alone
// sets the height. The list is named "LPages"; the arrow keys in it choose a page.
class SettingsPages : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPages(QWidget* parent = nullptr);

    // Appends `page` under `title`; its entry in the list is returned, to show more on it.
    QListWidgetItem& AddPage(const QString& title, QWidget* page);
    // Shows `page` and chooses its entry.
    void ShowPage(const QWidget* page);
    QListWidget& List() const { return *m_list; }
    // The page shown.
    QWidget* CurrentPage() const;

private:
    QListWidget* m_list;
    QStackedWidget* m_pages;
};

} // namespace lorvent
