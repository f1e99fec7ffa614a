/*
 * Gives Google Test readable PrintTo overloads for QString, QStringList, QColor, QRect and QPoint.
 * They sit in Qt's namespace so argument-dependent lookup finds them when an assertion fails.
 */
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// Prints each string quoted and followed by a space, for example ["a" "b" ].
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[';
    for (const QString& s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << ']';
}
// Alpha is not printed, so colours that differ only in alpha print alike.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ')';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
// Lets a QPoint be streamed with << into failure messages.
inline std::ostream& operator<<(std::ostream& os, const QPoint& p) {
    PrintTo(p, &os);
    return os;
}
QT_END_NAMESPACE
