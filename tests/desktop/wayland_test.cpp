// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a Wayland compositor (run by on-wayland.sh through
// no-warnings.sh), started like the program, through the same application
// object. The main window takes typed input and "Berechnen" from the
// keyboard, the info window opens and closes, and "Schließen" ends the event
// loop as it ends the program. Windows cannot be placed there, and nothing
// may warn about it. Controls are found by their accessible names, as a
// screen reader finds them. Keys are sent inside the process: the headless
// compositor has no seat to type on.

#include "separators.h"
#include "startup.h"
#include "unit1.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The first control below `root` whose accessible text `kind` reads `text`;
// menu entries, which may read the same, are passed over.
QAccessibleInterface *findAccessible(QAccessibleInterface *root, QAccessible::Text kind, const QString &text)
{
    if (!root)
        return nullptr;
    if (root->text(kind) == text && root->object() && root->object()->isWidgetType())
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = findAccessible(root->child(i), kind, text))
            return found;
    }
    return nullptr;
}

QWidget *control(QWidget *window, const QString &name)
{
    QAccessibleInterface *found =
        findAccessible(QAccessible::queryAccessibleInterface(window), QAccessible::Name, name);
    return found ? qobject_cast<QWidget *>(found->object()) : nullptr;
}

// What a value label of the table reads, found by what it shows.
QString valueText(QWidget *window, const QString &description)
{
    QAccessibleInterface *found =
        findAccessible(QAccessible::queryAccessibleInterface(window), QAccessible::Description, description);
    return found ? found->text(QAccessible::Name) : QStringLiteral("<no label described so>");
}

void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void press(QWidget *button)
{
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

QAction *menuEntry(const QWidget &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QWidget *infoWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == QLatin1String("Infos zum Tachoplan 3.1"))
            return window;
    }
    return nullptr;
}

} // namespace

TEST(Wayland, TheWindowsWorkFromTheKeyboardAndTheProgramEnds)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    TForm1 form(motion::kGermanSeparators);
    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A compositor without a keyboard makes no window active, and nothing
    // may pretend it did: Qt would look for the keyboard's text input. The
    // keys go to the controls straight away.

    QWidget *phase = control(&form, "Phase 1 aktivieren");
    QWidget *endTime = control(&form, "Endzeit Phase 1");
    QWidget *endDistance = control(&form, "Endweg Phase 1");
    QWidget *berechnen = control(&form, "Berechnen");
    ASSERT_TRUE(phase && endTime && endDistance && berechnen);
    press(phase);
    typeInto(endTime, "10");
    typeInto(endDistance, "100");
    press(berechnen);
    EXPECT_EQ(valueText(&form, "Berechnete Endzeit Phase 1"), "10,0000 s");
    EXPECT_EQ(valueText(&form, "Berechneter Endweg Phase 1"), "100,0000 m");
    EXPECT_EQ(valueText(&form, "Berechnete Endgeschwindigkeit Phase 1"), "20,0000 m/s");
    EXPECT_EQ(valueText(&form, "Berechnete Beschleunigung Phase 1"), "2,0000 m/s²");

    // Opened twice and closed by its button each time: shown again after
    // hiding, though nothing places it.
    QAction *openInfo = menuEntry(form, "Infofenster öffnen");
    ASSERT_NE(openInfo, nullptr);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        openInfo->trigger();
        QWidget *info = infoWindow();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(info));
        QWidget *closeButton = control(info, "Fenster schließen");
        ASSERT_NE(closeButton, nullptr);
        press(closeButton);
        EXPECT_FALSE(info->isVisible());
    }

    // Restored from maximized, where the outer frame cannot be placed.
    form.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.isMaximized(); }));
    EXPECT_TRUE(form.isVisible());

    // "Schließen" ends the event loop, and with it the program, with code 0.
    QAction *close = menuEntry(form, "Schließen");
    ASSERT_NE(close, nullptr);
    QTimer::singleShot(0, close, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    Application application(argv[0]);
    return RUN_ALL_TESTS();
}
