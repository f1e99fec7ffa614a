#pragma once

#include <QDialog>

namespace chromavo {

// The about box: icon, name and version, OK.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace chromavo
