#include "localeseparators.h"
#include "unit1.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Links the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.tachoplan.Tachoplan"));

    // The main window creates the hidden info window after its own controls.
    TForm1 form1(separatorsFromLocale(QLocale::system()));
    form1.showMaximized();
    return application.exec();
}
