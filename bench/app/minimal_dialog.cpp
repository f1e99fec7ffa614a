// The reference for the start-up time: a minimal Qt program that shows one empty dialog and quits.
#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.done(0); });
    dialog.exec();
    return 0;
}
