#pragma once

#include "settings/ServiceChoices.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;

namespace lorvent {

// The "Subtitle files" part of the Services dialog: how subtitles are named, written and
// chosen by their kind and by how they fit the movie.
class SubtitleFilesBox : public QGroupBox {
    Q_OBJECT
public:
    explicit SubtitleFilesBox(QWidget* parent = nullptr);

    void Show(const ServiceChoices& choices);
    // Sets the choices of this box in `choices`.
    void Enter(ServiceChoices& choices) const;

    QCheckBox& CLanguageInNames() const { return *m_languageInNames; }
    QCheckBox& CSaveAsUtf8() const { return *m_saveAsUtf8; }
    QComboBox& CHearingImpaired() const { return *m_hearingImpaired; }
    QCheckBox& CMachineMade() const { return *m_machineMade; }
    QCheckBox& CCheckFit() const { return *m_checkFit; }
    QCheckBox& CConvertFrameRates() const { return *m_convertFrameRates; }

private:
    QCheckBox* m_languageInNames;
    QCheckBox* m_saveAsUtf8;
    QComboBox* m_hearingImpaired;
    QCheckBox* m_machineMade;
    QCheckBox* m_checkFit;
    QCheckBox* m_convertFrameRates;
};

} // namespace lorvent
