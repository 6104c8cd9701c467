/*
 * Builds a group box of five check boxes and one combo box and carries their states to and from a
 * ServiceChoices. The constructor makes the widgets and lays them out, Show fills them from the
 * choices and Enter reads them back. Both walk the same six members, so a new choice needs a
 * widget, a row and a line in each of the two.
 */
#include "SubtitleFilesBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace lorvent {
namespace {

// The parent owns the box, so nothing here deletes it. The object name is an identifier and stays
// untranslated, unlike the two texts.
QCheckBox* MakeCheckBox(const QString& text, const char* objectName, const QString& toolTip,
                        QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    box->setToolTip(toolTip);
    return box;
}

} // namespace

SubtitleFilesBox::SubtitleFilesBox(QWidget* parent) : QGroupBox(tr("Subtitle files"), parent) {
    setObjectName("GBSubtitleFiles");
    m_languageInNames = MakeCheckBox(
        tr("Put the &language in subtitle names"), "CLanguageInNames",
        tr("Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a "
           "subtitle per language, and forced subtitles (foreign parts only) are kept as "
           "Heat.en.forced.srt."),
        this);
    m_saveAsUtf8 = MakeCheckBox(tr("Save subtitles as UTF-&8"), "CSaveAsUtf8",
                                tr("Converts subtitles written in an older code page, such as "
                                   "Windows-1250, so that every player shows their letters."),
                                this);
    // Each item of this box carries its enum value as data, and Show and Enter go by that data, so
    // the items can be reordered or translated freely.
    m_hearingImpaired = new QComboBox(this);
    m_hearingImpaired->setObjectName("CHearingImpaired");
    //: Subtitles for the hearing impaired: taken or not, preferred, or avoided.
    m_hearingImpaired->addItem(tr("either"), QVariant::fromValue(HearingImpairedChoice::Either));
    m_hearingImpaired->addItem(tr("prefer"), QVariant::fromValue(HearingImpairedChoice::Prefer));
    m_hearingImpaired->addItem(tr("avoid"), QVariant::fromValue(HearingImpairedChoice::Avoid));
    m_machineMade =
        MakeCheckBox(tr("Allow subtitles made by a &machine or an AI"), "CMachineMade",
                     tr("Subtitles that the service says were translated by a machine or an AI "
                        "are passed over unless this is checked."),
                     this);
    m_checkFit = MakeCheckBox(
        tr("Pass over subtitles that do not &fit the movie"), "CCheckFit",
        tr("A subtitle found by name, not by the movie's hash, is not installed when it ends "
           "more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: "
           "the next result is tried."),
        this);
    m_convertFrameRates = MakeCheckBox(
        tr("Convert subtitles to the movie's frame &rate"), "CConvertFrameRates",
        tr("A subtitle found by name that is timed for another frame rate than the movie's is "
           "converted by the service that can (OpenSubtitles over REST), and passed over at the "
           "others."),
        this);

    // Rows follow the order in which the widgets were made, which is also the order Tab walks
    // them. The labelled row makes the combo box its label's buddy, so the label's mnemonic moves
    // the focus there.
    auto* form = new QFormLayout(this);
    form->addRow(m_languageInNames);
    form->addRow(m_saveAsUtf8);
    form->addRow(tr("Subtitles for the &hearing impaired:"), m_hearingImpaired);
    form->addRow(m_machineMade);
    form->addRow(m_checkFit);
    form->addRow(m_convertFrameRates);
}

void SubtitleFilesBox::Show(const ServiceChoices& choices) {
    m_languageInNames->setChecked(choices.languageInNames);
    m_saveAsUtf8->setChecked(choices.saveAsUtf8);
    // A value that no item carries gives index -1, which leaves the combo box with nothing
    // selected.
    m_hearingImpaired->setCurrentIndex(
        m_hearingImpaired->findData(QVariant::fromValue(choices.hearingImpaired)));
    m_machineMade->setChecked(choices.machineMadeAllowed);
    m_checkFit->setChecked(choices.checkFit);
    m_convertFrameRates->setChecked(choices.convertFrameRates);
}

// Overwrites only these six members; whatever else the caller's choices hold stays as it was.
void SubtitleFilesBox::Enter(ServiceChoices& choices) const {
    choices.languageInNames = m_languageInNames->isChecked();
    choices.saveAsUtf8 = m_saveAsUtf8->isChecked();
    choices.hearingImpaired = m_hearingImpaired->currentData().value<HearingImpairedChoice>();
    choices.machineMadeAllowed = m_machineMade->isChecked();
    choices.checkFit = m_checkFit->isChecked();
    choices.convertFrameRates = m_convertFrameRates->isChecked();
}

} // namespace lorvent
