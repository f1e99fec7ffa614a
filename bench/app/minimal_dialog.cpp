// The floor of every Japanese Qt window, the reference for the start-up benchmark: one dialog holding one
// Japanese label in the program's font (MS PGothic or its metric twin IPAPGothic, 9 points), with Qt's
// Japanese translation loaded, which ends right after its first paint.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

namespace {

class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPA Pゴシック")});
    font.setPointSize(9);
    QApplication::setFont(font);
    QDialog dialog;
    QLabel label(QStringLiteral("主色と補色の確認"), &dialog);
    label.move(20, 20);
    dialog.resize(300, 100);
    EndAfterFirstPaint end;
    dialog.installEventFilter(&end);
    dialog.exec();
    return 1;
}
