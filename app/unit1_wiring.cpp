// Which control event reaches which handler of the main window.

#include "unit1.h"

#include <QPushButton>

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}
