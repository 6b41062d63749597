// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// tests/layout/known-layout.txt read back: its sections by name, each a list
// of rows by column name, in the file's order. The windows' tests compare
// what they show with it, not with the layout table the windows are built
// from.
struct KnownRow {
    QHash<QString, QString> cells;
    QString operator[](const QString &column) const
    {
        EXPECT_TRUE(cells.contains(column)) << "no column " << column.toStdString();
        return cells.value(column);
    }
    int number(const QString &column) const { return (*this)[column].toInt(); }
    // "a, b, c" as its parts; an empty cell has none.
    QStringList list(const QString &column) const
    {
        const QString text = (*this)[column];
        return text.isEmpty() ? QStringList() : text.split(QStringLiteral(", "));
    }
};

using KnownSection = QList<KnownRow>;

namespace knownlayout {

// A cell's text: \n a line break, \| a bar, \\ a backslash, \s a space.
inline QString unescaped(const QString &cell)
{
    QString out;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] != u'\\' || i + 1 == cell.size()) {
            out += cell[i];
            continue;
        }
        const QChar next = cell[++i];
        out += next == u'n' ? QChar(u'\n') : next == u's' ? QChar(u' ') : next;
    }
    return out;
}

// The line split at the bars that are not escaped.
inline QStringList cells(const QString &line)
{
    QStringList out{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size()) {
            out.back() += line[i];
            out.back() += line[++i];
        } else if (line[i] == u'|') {
            out << QString();
        } else {
            out.back() += line[i];
        }
    }
    for (QString &cell : out)
        cell = unescaped(cell.trimmed());
    return out;
}

inline QHash<QString, KnownSection> read()
{
    QHash<QString, KnownSection> sections;
    QFile file(QStringLiteral(TACHOPLAN_KNOWN_LAYOUT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << TACHOPLAN_KNOWN_LAYOUT;
    QString section;
    QStringList columns;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
            columns.clear();
            sections[section];
        } else if (columns.isEmpty()) {
            columns = cells(line);
        } else {
            const QStringList values = cells(line);
            EXPECT_EQ(values.size(), columns.size()) << line.toStdString();
            KnownRow row;
            for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
                row.cells.insert(columns[i], values[i]);
            sections[section] << row;
        }
    }
    return sections;
}

} // namespace knownlayout

// The file, read once.
inline const QHash<QString, KnownSection> &knownLayout()
{
    static const QHash<QString, KnownSection> sections = knownlayout::read();
    return sections;
}

inline KnownSection knownSection(const QString &name)
{
    EXPECT_TRUE(knownLayout().contains(name)) << "no section " << name.toStdString();
    return knownLayout().value(name);
}
