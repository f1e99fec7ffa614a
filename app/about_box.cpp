/*
 * Builds the about dialog from its template and gives it the program icon. The end button is the
 * default and accepts the dialog.
 */
#include "app/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "app/program_icon.h"
#include "ui/dialog_builder.h"

namespace chromavo {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    buildDialog(this, aboutBoxTemplate());
    setWindowIcon(programIcon());
    auto* ok = controlById<QPushButton>(this, ids::kEnd);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The icon label is optional; when found, it shows the icon at the label's current size.
    if (auto* icon = findChild<QLabel*>(QStringLiteral("icon"))) {
        icon->setPixmap(programIcon().pixmap(icon->size()));
        icon->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace chromavo
