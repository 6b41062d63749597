// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

// An editable unit box: a text field with a drop-down list of units, which
// completes the typed text from its list. The completer is built when the
// box first takes the focus, since a window full of unit boxes would
// otherwise build thirty-one of them before it can show.
class UnitBox : public QComboBox {
    Q_OBJECT
public:
    UnitBox(const QStringList &units, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_completes = false;
};
