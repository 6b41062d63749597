// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitbox.h"

#include "layout.h"

#include <QApplication>
#include <QCompleter>
#include <QLineEdit>

#include <limits>

namespace {

// Stands in until the box has the focus: a line edit that already has a
// completer does not get the combo box's default one. It never completes,
// since typing needs the focus and the focus brings the real completer.
QCompleter *placeholderCompleter()
{
    static QCompleter *placeholder = new QCompleter(qApp);
    return placeholder;
}

} // namespace

UnitBox::UnitBox(const QStringList &units, QWidget *parent) : QComboBox(parent)
{
    auto *edit = new QLineEdit(this);
    // A pasted text stays whole: no limit beyond what memory allows.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setCompleter(placeholderCompleter());
    setLineEdit(edit);
    // Typed text must never become a third list item.
    setInsertPolicy(QComboBox::NoInsert);
    addItems(units);
}

void UnitBox::focusInEvent(QFocusEvent *event)
{
    if (!m_completes) {
        m_completes = true;
        // Inline completion from the list, but only of a prefix in the same
        // case. The box keeps its text as typed when the edit ends ("H" is no
        // "h"); the combo box looks the text up in its list with the
        // completer's case rule and would otherwise replace it by the item
        // that matches ignoring case.
        auto *completer = new QCompleter(model(), this);
        completer->setCaseSensitivity(
            layout::windowRules().unitCompletion == layout::UnitCompletion::CaseSensitivePrefix ? Qt::CaseSensitive
                                                                                                 : Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchStartsWith);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(completer);
    }
    QComboBox::focusInEvent(event);
}
