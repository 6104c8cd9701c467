#pragma once

#include "run/RunListener.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace lorvent {

// What the information bar shows after a run whose every asked source was gone: which were
// gone, a button that switches on at once the sources that need no key and would serve the
// run's movies and languages, and a link to the page where a gone source's key is made. Nothing
// changes until the user clicks; the offer goes with a click on its close button, an accepted
// switch, or the next run.
class SourcesGoneOffer : public QWidget {
    Q_OBJECT
public:
    explicit SourcesGoneOffer(QWidget* parent);

    void Offer(const RunEnd::SourcesGone& sources);
    void Withdraw();

    QPushButton& GSwitchOn() const { return *m_switchOn; }
    QLabel& LKeyPage() const { return *m_keyPage; }

signals:
    // The user accepted to switch these sources on.
    void SwitchOnAccepted(const std::vector<const SourceDescription*>& sources);
    // The user asked for the page at `address`.
    void PageAsked(const QString& address);
    // The offer went.
    void Withdrawn();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The label says as much of what was gone as its width holds.
    void ShowGoneText();

    QString m_goneText;
    QLabel* m_gone = nullptr;
    QPushButton* m_switchOn = nullptr;
    QLabel* m_keyPage = nullptr;
    QToolButton* m_close = nullptr;
    std::vector<const SourceDescription*> m_toSwitchOn;
};

} // namespace lorvent
