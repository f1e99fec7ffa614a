#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/app_state.h"
#include "app/dialog_builder.h"
#include "app/prompts.h"
#include "editor/main_window.h"

namespace chromavo {

void SetUpApplication(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QApplication::setFont(DialogFont());
}

int RunChromavo(QApplication& app) {
    AppState state;
    SetProgramPaths(state, QApplication::applicationFilePath());
    QApplication::setApplicationDisplayName(QString());
    DialogPrompts prompts(state.title);

    CMyDlg window(state, prompts);
    window.OnInitDialog();
    window.exec();
    Q_UNUSED(app);
    return 0;
}

}  // namespace chromavo
