#include "unitbox.h"

#include <QApplication>
#include <QCompleter>
#include <QLineEdit>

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
        // What an editable combo box has by default: inline completion from
        // the list, in any case.
        auto *completer = new QCompleter(model(), this);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(completer);
    }
    QComboBox::focusInEvent(event);
}
