/*
 * Two implementations of the prompt interface. DialogPrompts shows Qt message boxes and file
 * dialogs titled with the given title. SilentPrompts records every message and question, answers
 * No to each question and cancels each file choice, for runs without a user.
 */
#include "app/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace chromavo {

DialogPrompts::DialogPrompts(QString title) : m_title(std::move(title)) {}

bool DialogPrompts::ask(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, m_title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Yes is the default button, so Enter confirms the question.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void DialogPrompts::tell(QWidget* parent, const QString& text, Icon icon) {
    // Any icon other than warning or error gives a box without an icon.
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == Icon::Warning)
        boxIcon = QMessageBox::Warning;
    if (icon == Icon::Error)
        boxIcon = QMessageBox::Critical;
    QMessageBox box(boxIcon, m_title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // A cancelled dialog, or one with no selection, yields an empty string, which callers treat as
    // no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog appends this suffix when the typed name has none.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool SilentPrompts::ask(QWidget*, const QString& text) {
    // Questions are recorded together with messages, in the order they were asked.
    m_said << text;
    return false;
}

void SilentPrompts::tell(QWidget*, const QString& text, Icon) {
    m_said << text;
}

QString SilentPrompts::openFileName(QWidget*, const QString&) {
    return {};
}

QString SilentPrompts::saveFileName(QWidget*, const QString&, const QString&) {
    return {};
}

}  // namespace chromavo
