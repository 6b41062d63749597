// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for the Qt types the widget tests compare.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
// The items are joined unescaped, so a list of "Ja" and "Nein" prints as [Ja|Nein]; an item that
// itself contains a bar looks like two.
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}
// Alpha is left out: two colours that differ only there compare unequal but print the same.
inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ')';
}
// Prints size instead of the far corner, so QRect(0, 0, 800, 800) reads (0, 0, 800 x 800).
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QPoint &p, std::ostream *os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize &s, std::ostream *os) { *os << s.width() << " x " << s.height(); }
