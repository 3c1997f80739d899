#include "scriptedinteraction.h"

MScriptedInteraction::MScriptedInteraction()
{
    setInteraction(this);
}

MScriptedInteraction::~MScriptedInteraction()
{
    setInteraction(nullptr);
}

int MScriptedInteraction::execDialog(QDialog& dialog)
{
    m_shown << dialog.windowTitle();
    if (m_dialogSteps.empty()) {
        m_unexpected << dialog.windowTitle();
        dialog.reject();
        return dialog.result();
    }
    DialogStep step = std::move(m_dialogSteps.front());
    m_dialogSteps.pop_front();
    dialog.setResult(QDialog::Rejected);
    step(dialog);
    return dialog.result();
}

QMessageBox::StandardButton MScriptedInteraction::messageBox(QWidget*, QMessageBox::Icon, const QString& title,
                                                             const QString& text, QMessageBox::StandardButtons,
                                                             QMessageBox::StandardButton)
{
    m_shown << title;
    m_messageTexts << text;
    if (m_messageAnswers.empty()) {
        m_unexpected << title;
        return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

QString MScriptedInteraction::nextFileName(const QString& caption)
{
    m_shown << caption;
    if (m_fileNames.empty()) {
        m_unexpected << caption;
        return QString();
    }
    const QString path = m_fileNames.front();
    m_fileNames.pop_front();
    return path;
}

QString MScriptedInteraction::openFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    return nextFileName(caption);
}

QString MScriptedInteraction::saveFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    return nextFileName(caption);
}

void MScriptedInteraction::aboutQt(QWidget*, const QString& title)
{
    m_shown << title;
}
