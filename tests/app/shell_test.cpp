// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "windowtexts.h"
#include "imageview.h"
#include "modalboxes.h"
#include "openwindow.h"
#include "qtprinters.h"
#include "mainwindow.h"
#include "infowindow.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Shell : OpenedWindow {
    // The state a user sees after a command: messages and value labels.
    QStringList visibleResult() const
    {
        QStringList result{form->Memo1->toPlainText()};
        for (QLabel *label : form->findChildren<QLabel *>())
            result << label->text();
        return result;
    }

    // Opens a control's popup as a right click does and returns it.
    static QMenu *rightClick(QWidget *control, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        QContextMenuEvent event(reason, QPoint(3, 3), control->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(control, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
};

QString german(const char *text) { return QString::fromUtf8(text); }

} // namespace

TEST_F(Shell, BackdropQuestionHidesAndShowsTheBackdrop)
{
    const QImage before = form->Image1->image().copy();
    struct Step {
        QMessageBox::StandardButton answer;
        bool visibleAfter;
    };
    const Step steps[] = {{QMessageBox::Yes, false}, {QMessageBox::Cancel, false}, {QMessageBox::Yes, false},
                          {QMessageBox::No, true},   {QMessageBox::Cancel, true},  {QMessageBox::No, true}};
    for (const Step &step : steps) {
        const SeenMessageBox seen = answerMessageBox([this] { form->Hintergrundfarbe1->trigger(); }, step.answer);
        EXPECT_EQ(seen.title, "Hintergrundfehler");
        EXPECT_EQ(seen.text, german(windowtext::kBackdropQuestion));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(form->Image1->isVisible(), step.visibleAfter);
    }
    EXPECT_EQ(form->Image1->image(), before) << "hiding keeps the bitmap";
}

TEST_F(Shell, QuestionButtonsAreGermanInWindowsOrderAndEscapeCancels)
{
    form->Image1->hide();
    QStringList buttons;
    QString defaultButton;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton *> list = box->findChild<QDialogButtonBox *>()->buttons();
        std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        for (QAbstractButton *button : list)
            buttons << button->text();
        defaultButton = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    form->Hintergrundfarbe1->trigger();
    EXPECT_EQ(buttons, QStringList({"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(defaultButton, "Ja");
    EXPECT_FALSE(form->Image1->isVisible());
}

TEST_F(Shell, MenuCommandsRunTheirButtonsHandlers)
{
    const auto fill = [this] {
        form->CheckBox1->setChecked(true);
        form->CheckBox2->setChecked(true);
        form->Edit5->setText(QStringLiteral("10"));
        form->Edit6->setText(QStringLiteral("100"));
        form->Edit9->setText(QStringLiteral("5"));
    };
    const struct {
        const char *name;
        QAction *TForm1::*item;
        QPushButton *TForm1::*button;
    } commands[] = {
        {"Berechnen", &TForm1::Berechnen2, &TForm1::Button1},
        {"Diagramme Zeichnen", &TForm1::Berechnen1, &TForm1::Button3},
        {"Alles löschen", &TForm1::AllesLschen1, &TForm1::Button2},
        {"Diagramme löschen", &TForm1::Diagrammelschen1, &TForm1::Button4},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.name);
        std::array<QStringList, 2> results;
        std::array<QImage, 2> pictures;
        for (int viaMenu = 0; viaMenu < 2; ++viaMenu) {
            SetUp();
            fill();
            form->Button1->click();
            form->Button3->click(); // the hint about phase 2 keeps the diagrams empty
            form->Edit9->setText(QStringLiteral("20"));
            if (viaMenu)
                (form.get()->*command.item)->trigger();
            else
                QTest::mouseClick(form.get()->*command.button, Qt::LeftButton);
            results[viaMenu] = visibleResult();
            pictures[viaMenu] = form->Imagevt->grab().toImage();
        }
        EXPECT_EQ(results[1], results[0]);
        EXPECT_EQ(pictures[1], pictures[0]);
    }
}

TEST_F(Shell, MenuBarEntries)
{
    QStringList entries;
    for (QAction *top : form->MainMenu1->actions()) {
        entries << top->text();
        if (QMenu *menu = top->menu())
            for (QAction *item : menu->actions())
                entries << (item->isSeparator() ? QStringLiteral("-") : QStringLiteral("  ") + item->text());
    }
    EXPECT_EQ(entries, QStringList({"Datei", "  Berechnen", "  Diagramme Zeichnen", "-", "  Alles löschen",
                                    "  Diagramme löschen", "-", "  Schließen", "Info", "  Infofenster öffnen",
                                    "Hintergrundfarbe"}));
    EXPECT_EQ(form->Schlieen1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
}

TEST_F(Shell, HelpPopupsShowTheirTexts)
{
    const struct {
        QWidget *control;
        const char *text;
    } popups[] = {
        {form->Button1, windowtext::kBerechnen},   {form->Button2, windowtext::kReset},
        {form->Button3, windowtext::kZeichnen},    {form->Button4, windowtext::kReset},
        {form->CheckBox1, windowtext::kPhase1},    {form->CheckBox3, windowtext::kLaterPhase},
        {form->CheckBox5, windowtext::kLaterPhase},
    };
    for (const auto &p : popups) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        QMenu *menu = rightClick(p.control);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->text(), "?");
        const SeenMessageBox seen = answerMessageBox([menu] {
            menu->actions().first()->trigger();
            menu->close();
        });
        EXPECT_EQ(seen.text, german(p.text));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.title, applicationTitle());
    }
    EXPECT_FALSE(form->CheckBox5->isChecked()) << "opening a popup does not toggle";
    EXPECT_EQ(form->Memo1->toPlainText(), "") << "nor click a button";
    EXPECT_EQ(form->Popupreset, form->findChild<QMenu *>("Popupreset"));
}

TEST_F(Shell, ContextMenuKeyOpensThePopupAtTheTopLeftCorner)
{
    QMenu *menu = rightClick(form->Button3, QContextMenuEvent::Keyboard);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, form->Popupzeichnen);
    EXPECT_EQ(menu->pos(), form->Button3->mapToGlobal(QPoint(0, 0)));
    menu->close();
}

TEST_F(Shell, OtherControlsShowNoPopupOfTheProgram)
{
    for (QWidget *control : std::initializer_list<QWidget *>{form->Label88, form->Imagevt, form->Memo1}) {
        QMenu *menu = rightClick(control);
        if (menu) {
            EXPECT_EQ(menu->findChild<QAction *>("N1"), nullptr);
            menu->close();
        }
    }
    for (QMenu *popup : form->findChildren<QMenu *>()) {
        if (popup->objectName().startsWith("Popup")) {
            EXPECT_FALSE(popup->isVisible()) << popup->objectName().toStdString();
        }
    }
}

TEST_F(Shell, InfoWindowOpensCentredAndHides)
{
    TForm2 *info = form->Form2.get();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), "Infos zum Tachoplan 3.1");
    const QStringList lines = info->Memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], "Herzlich Willkommen beim Tachoplan!");
    EXPECT_EQ(lines[2], "Sinn und Zweck dieses Programmes ist es, die Geschwindigkeit und ");
    EXPECT_EQ(lines[11], "Phase ermittelt werden, wenn Sie auf den Button \"Berechnen\" klicken.");
    EXPECT_EQ(lines[26], "Im Feld \"Fehler und Hinweise\" werden Angaben gemacht, warum ");
    EXPECT_EQ(lines[30], "werden.");
    EXPECT_TRUE(info->Memo1->isReadOnly());
    EXPECT_EQ(info->Button1->text(), "Fenster schließen");

    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    const auto centred = [&] {
        const QSize outer = info->frameGeometry().size();
        return QPoint(std::max(0, (desktop.width() - outer.width()) / 2),
                      std::max(0, (desktop.height() - outer.height()) / 2));
    };

    form->Inofensterffnen1->trigger();
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->frameGeometry().topLeft(), centred());

    info->move(10, 20); // dragged aside
    form->Inofensterffnen1->trigger();
    EXPECT_EQ(info->frameGeometry().topLeft(), centred());
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [info](QWidget *w) { return qobject_cast<TForm2 *>(w) && w->isVisible(); }),
              1);

    QTest::mouseClick(info->Button1, Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(form->isVisible());

    info->move(10, 20);
    form->Inofensterffnen1->trigger();
    EXPECT_EQ(info->frameGeometry().topLeft(), centred());
    info->close(); // the title bar's close only hides it
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Shell, AltF4EndsTheProgramFromEitherWindow)
{
    QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());

    SetUp();
    form->Inofensterffnen1->trigger();
    QApplication::setActiveWindow(form->Form2.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Form2.get()));
    QTest::keyClick(form->Form2.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Form2->isVisible());

    // Not while a modal box is open.
    SetUp();
    bool boxSeen = false;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = true;
        QTest::keyClick(box, Qt::Key_F4, Qt::AltModifier);
        stillOpen = form->isVisible();
        box->button(QMessageBox::Ok)->click();
    });
    form->N1->trigger();
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(form->isVisible());
}
