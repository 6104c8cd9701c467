/*
 * Builds and drives a bar widget that tells which sources did not answer after a run and offers
 * two ways on: switching on other sources, or opening a key page. The constructor lays out the row
 * once and leaves it hidden; Offer fills the texts for one run's outcome and shows it. Accepting
 * the switch or closing goes through Withdraw, which forgets the sources, hides the row and then
 * emits Withdrawn, so that the owner can give the space to something else. The full sentence is
 * kept apart from the label, which shows only what fits.
 */
#include "SourcesGoneOffer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <algorithm>

namespace lorvent {
namespace {

// The sources' labels as a list in words: "SubDB and OpenSubtitles".
QString LabelList(const std::vector<const SourceDescription*>& sources) {
    QString list;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const QString label = QString::fromStdString(sources[index]->label);
        // Three labels A, B and C grow as "A", then "A, B", then "A, B and C"; two go straight
        // from "A" to "A and B". An empty vector gives an empty string.
        if (index == 0)
            list = label;
        else if (index + 1 == sources.size())
            list = SourcesGoneOffer::tr("%1 and %2").arg(list, label);
        else
            list = SourcesGoneOffer::tr("%1, %2").arg(list, label);
    }
    return list;
}

} // namespace

SourcesGoneOffer::SourcesGoneOffer(QWidget* parent) : QWidget(parent) {
    setObjectName("WSourcesGone");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    m_gone = new QLabel(this);
    m_gone->setObjectName("LSourcesGone");
    m_gone->setTextFormat(Qt::PlainText);
    // Cut short with an ellipsis where the window is narrow, rather than a wider window; the
    // tooltip holds the whole.
    m_gone->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_gone->setMinimumWidth(80);
    row->addWidget(m_gone, 1);

    m_switchOn = new QPushButton(this);
    m_switchOn->setObjectName("GSwitchOn");
    m_switchOn->setToolTip(tr("Asks them from now on: they need no key or account"));
    m_switchOn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_switchOn);

    m_keyPage = new QLabel(this);
    m_keyPage->setObjectName("LGoneKeyPage");
    m_keyPage->setTextFormat(Qt::RichText);
    m_keyPage->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    row->addWidget(m_keyPage);

    m_close = new QToolButton(this);
    m_close->setObjectName("GCloseSourcesGone");
    m_close->setText(QStringLiteral("\u00D7"));
    m_close->setToolTip(tr("Close"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setAutoRaise(true);
    row->addWidget(m_close);

    connect(m_switchOn, &QPushButton::clicked, this, [this] {
        // Copied first, because Withdraw clears m_toSwitchOn and the signal would otherwise carry
        // an empty list.
        const std::vector<const SourceDescription*> sources = m_toSwitchOn;
        Withdraw();
        emit SwitchOnAccepted(sources);
    });
    connect(m_keyPage, &QLabel::linkActivated, this, &SourcesGoneOffer::PageAsked);
    connect(m_close, &QToolButton::clicked, this, &SourcesGoneOffer::Withdraw);
    setVisible(false);
}

void SourcesGoneOffer::Offer(const RunEnd::SourcesGone& sources) {
    m_toSwitchOn = sources.toSwitchOn;
    // The count only picks the plural form of the translation; %1 is filled by arg afterwards.
    m_goneText = tr("%1 did not answer: out of reach or gone.", nullptr,
                    static_cast<int>(sources.gone.size()))
                     .arg(LabelList(sources.gone));
    m_gone->setToolTip(m_goneText);
    ShowGoneText();
    m_switchOn->setText(tr("Switch on %1").arg(LabelList(m_toSwitchOn)));
    m_switchOn->setVisible(!m_toSwitchOn.empty());
    // One link at most: the first gone source that has a key page gets it, even when several have
    // one.
    const auto withKey = std::ranges::find_if(
        sources.gone, [](const SourceDescription* source) { return !source->keyPage.empty(); });
    if (withKey != sources.gone.end()) {
        // Escaped because the address goes into an attribute of rich text, where a bare quote or
        // ampersand would change the markup.
        const QString address = QString::fromStdString((*withKey)->keyPage).toHtmlEscaped();
        m_keyPage->setText("<a href=\"" + address + "\">" +
                           tr("%1 key").arg(QString::fromStdString((*withKey)->label)) + "</a>");
    }
    m_keyPage->setVisible(withKey != sources.gone.end());
    setVisible(true);
}

void SourcesGoneOffer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowGoneText();
}

void SourcesGoneOffer::ShowGoneText() {
    // Cut from the whole sentence each time, not from the text shown, so that a label that grows
    // gets its words back.
    m_gone->setText(m_gone->fontMetrics().elidedText(m_goneText, Qt::ElideRight,
                                                     m_gone->contentsRect().width()));
}

void SourcesGoneOffer::Withdraw() {
    // A starting run calls this whether or not an offer shows; without the check Withdrawn would
    // be emitted for nothing.
    if (!isVisible())
        return;
    m_toSwitchOn.clear();
    setVisible(false);
    emit Withdrawn();
}

} // namespace lorvent
