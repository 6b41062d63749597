// Which control event reaches which handler of the main window.

#include "unit1.h"

#include <QComboBox>
#include <QPushButton>

// Must run once, after the controls are created: connect needs existing senders, and a second run
// would make every handler run twice per event.
void TForm1::connectHandlers()
{
    // click() emits clicked too, so the menu entries that press a button arrive at these same
    // handlers.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);

    // A unit box changes when the user picks an item or types.
    const auto onChange = [this](QComboBox *box, void (TForm1::*handler)()) {
        // The signal carries the new text, but the handlers take no argument; Qt drops it and they
        // read the box themselves. Setting a different text from code emits it as well.
        connect(box, &QComboBox::editTextChanged, this, handler);
    };
    // These two copy a start unit to the phase boxes; the ones below redisplay a value.
    onChange(ComboBox1, &TForm1::ComboBox1Change);
    onChange(ComboBox2, &TForm1::ComboBox2Change);
    onChange(ComboBox4, &TForm1::ComboBox4Change);
    onChange(ComboBox8, &TForm1::ComboBox8Change);
    onChange(ComboBox12, &TForm1::ComboBox12Change);
    onChange(ComboBox16, &TForm1::ComboBox16Change);
    onChange(ComboBox20, &TForm1::ComboBox20Change);
    onChange(ComboBox24, &TForm1::ComboBox24Change);
    onChange(ComboBox32, &TForm1::ComboBox32Change);
    onChange(ComboBox36, &TForm1::ComboBox36Change);
    onChange(ComboBox40, &TForm1::ComboBox40Change);
    onChange(ComboBox48, &TForm1::ComboBox48Change);
    onChange(ComboBox49, &TForm1::ComboBox49Change);
    onChange(ComboBox50, &TForm1::ComboBox50Change);
    onChange(ComboBox52, &TForm1::ComboBox52Change);
    onChange(ComboBox53, &TForm1::ComboBox53Change);
    onChange(ComboBox54, &TForm1::ComboBox54Change);
    onChange(ComboBox56, &TForm1::ComboBox56Change);
    onChange(ComboBox57, &TForm1::ComboBox57Change);
    onChange(ComboBox58, &TForm1::ComboBox58Change);
}
