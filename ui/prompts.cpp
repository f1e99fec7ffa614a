/*
 * Implements the Prompts interface twice: DialogPrompts shows real message boxes and file dialogs,
 * and SilentPrompts records texts and declines everything. DialogPrompts gives each box the asking
 * window as owner only once that window is visible. It also remembers the folder of the last file
 * chosen, so the next file dialog can start there when no folder is given.
 */
#include "ui/prompts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStandardPaths>

namespace chromavo {

namespace {

// A question leaves only by its two buttons: Escape, the close box and the window manager's close request do
// nothing, so that no key can answer for the user.
class QuestionBox : public QMessageBox {
public:
    // The customised frame shows a title but no close button.
    QuestionBox(const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent,
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        // Yes is the default button.
        setDefaultButton(QMessageBox::Yes);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Escape is accepted and dropped, so QMessageBox never sees it and cannot treat it as an
        // answer.
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // Ignoring every close request leaves the two buttons as the only way out of exec.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A box is centred over the window that asks once that window is on screen; before that, on the screen.
QWidget* owner(QWidget* parent) {
    if (!parent)
        return nullptr;
    QWidget* window = parent->window();
    // A hidden window gives no owner, and the box is then centred on the screen.
    return window->isVisible() ? window : nullptr;
}

}  // namespace

DialogPrompts::DialogPrompts(QString title) : m_title(std::move(title)) {}

bool DialogPrompts::ask(QWidget* parent, const QString& text) {
    QuestionBox box(m_title, text, owner(parent));
    return box.exec() == QMessageBox::Yes;
}

void DialogPrompts::tell(QWidget* parent, const QString& text, Icon icon) {
    // Icon::None maps to a box without an icon.
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == Icon::Warning)
        boxIcon = QMessageBox::Warning;
    if (icon == Icon::Error)
        boxIcon = QMessageBox::Critical;
    QMessageBox box(boxIcon, m_title, text, QMessageBox::Ok, owner(parent));
    box.exec();
}

QString DialogPrompts::startFolder(const QString& folder) const {
    // Each candidate is used only if it is an existing folder; the home folder is the last resort
    // when the documents location does not exist.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString DialogPrompts::remember(const QString& chosen) {
    // A cancelled dialog's empty answer leaves the remembered folder as it was; otherwise the
    // chosen file's folder is kept.
    if (!chosen.isEmpty())
        m_lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& filter, const QString& folder) {
    QFileDialog dialog(owner(parent), QString(), startFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single existing file can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A dialog accepted with no selection is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return remember(dialog.selectedFiles().constFirst());
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                                    const QString& folder) {
    QFileDialog dialog(owner(parent), QString(), startFolder(folder), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Any name may be given, including one for a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return remember(dialog.selectedFiles().constFirst());
}

bool SilentPrompts::ask(QWidget*, const QString& text) {
    m_said << text;
    // Every question is recorded and answered No.
    return false;
}

void SilentPrompts::tell(QWidget*, const QString& text, Icon) {
    m_said << text;
}

QString SilentPrompts::openFileName(QWidget*, const QString&, const QString&) {
    // The empty string means cancelled, as it does for the real dialogs.
    return {};
}

QString SilentPrompts::saveFileName(QWidget*, const QString&, const QString&, const QString&) {
    return {};
}

}  // namespace chromavo
