#include "app/about_box.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include "app/app_state.h"
#include "app/dialog_builder.h"

namespace chromavo {

QIcon ChromavoIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/chromavo-%1.png").arg(size));
    return icon;
}

QString FindBesideProgram(const AppState& state, const QString& fileName) {
    const QString beside = state.programFolder + fileName;
    if (QFileInfo(beside).isFile())
        return beside;
    return QStandardPaths::locate(QStandardPaths::AppDataLocation, fileName);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    BuildDialog(this, AboutBoxTemplate());
    setWindowIcon(ChromavoIcon());
    auto* ok = ControlById<QPushButton>(this, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    if (auto* icon = findChild<QLabel*>(QStringLiteral("icon"))) {
        icon->setPixmap(ChromavoIcon().pixmap(icon->size()));
        icon->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace chromavo
