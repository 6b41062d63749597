#include "localeseparators.h"
#include "unit1.h"
#include "unit2.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    TForm1 form1(separatorsFromLocale(QLocale::system()));
    TForm2 form2;
    form1.showMaximized();
    return application.exec();
}
