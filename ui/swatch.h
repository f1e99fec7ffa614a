#pragma once

#include <QWidget>

#include "colour/device_color.h"

namespace chromavo {

// A framed rectangle filled with one colour.
class Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Swatch(QWidget* parent = nullptr);

    void setColor(DeviceColor color);
    DeviceColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DeviceColor m_color = 0;
};

}  // namespace chromavo
