#include "ui/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

#include "ui/dialog_builder.h"

namespace chromavo {

void setUpApplication(QApplication& app) {
    // A file-size limit makes a save fail with its message instead of ending the program with unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QApplication::setFont(dialogFont());
}

}  // namespace chromavo
