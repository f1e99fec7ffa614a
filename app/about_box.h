#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

namespace chromavo {

struct AppState;

// The program's icon, at every size it ships in.
QIcon ChromavoIcon();

// A file shipped with the program (the help document, the sample colour set): beside the program, else in the
// installed data folder; empty when neither has it.
QString FindBesideProgram(const AppState& state, const QString& fileName);

// The about box: icon, name and version, OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace chromavo
