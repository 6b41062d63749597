// The value table's display unit boxes: each shows its row's value in the
// unit it names.

#include "unit1.h"

using motion::Quantity;

// Index 0 of the state arrays holds the start values, 1 to 5 the phases. Each handler rewrites one
// label from m_state, so a new unit needs no new calculation.
void TForm1::ComboBox4Change()
{
    showInDisplayUnit(ComboBox4, Label40, Quantity::Time, m_state.Time[0]);
}

void TForm1::ComboBox8Change()
{
    showInDisplayUnit(ComboBox8, Label71, Quantity::Distance, m_state.Distance[0]);
}

void TForm1::ComboBox12Change()
{
    showInDisplayUnit(ComboBox12, Label73, Quantity::Speed, m_state.Speed[0]);
}

// From here on come the phases, with time, distance and speed for each; acceleration has no
// handler here.
void TForm1::ComboBox16Change()
{
    showInDisplayUnit(ComboBox16, Label85, Quantity::Time, m_state.Time[1]);
}

void TForm1::ComboBox20Change()
{
    showInDisplayUnit(ComboBox20, Label86, Quantity::Distance, m_state.Distance[1]);
}

void TForm1::ComboBox24Change()
{
    showInDisplayUnit(ComboBox24, Label87, Quantity::Speed, m_state.Speed[1]);
}

// The box numbers do not rise evenly: 24 is followed by 32, but 48 by 49. Box, label and index
// must therefore be matched by hand, and a wrong pair would show another row's value without an
// error.
void TForm1::ComboBox32Change()
{
    showInDisplayUnit(ComboBox32, Label89, Quantity::Time, m_state.Time[2]);
}

void TForm1::ComboBox36Change()
{
    showInDisplayUnit(ComboBox36, Label90, Quantity::Distance, m_state.Distance[2]);
}

void TForm1::ComboBox40Change()
{
    showInDisplayUnit(ComboBox40, Label91, Quantity::Speed, m_state.Speed[2]);
}

void TForm1::ComboBox48Change()
{
    showInDisplayUnit(ComboBox48, Label93, Quantity::Time, m_state.Time[3]);
}

void TForm1::ComboBox49Change()
{
    showInDisplayUnit(ComboBox49, Label94, Quantity::Distance, m_state.Distance[3]);
}

void TForm1::ComboBox50Change()
{
    showInDisplayUnit(ComboBox50, Label95, Quantity::Speed, m_state.Speed[3]);
}

void TForm1::ComboBox52Change()
{
    showInDisplayUnit(ComboBox52, Label97, Quantity::Time, m_state.Time[4]);
}

void TForm1::ComboBox53Change()
{
    showInDisplayUnit(ComboBox53, Label98, Quantity::Distance, m_state.Distance[4]);
}

void TForm1::ComboBox54Change()
{
    showInDisplayUnit(ComboBox54, Label99, Quantity::Speed, m_state.Speed[4]);
}

// The quantity must agree with the array the value comes from, here Time with Time[5]; the value
// is a plain double, so the compiler does not notice a mismatch.
void TForm1::ComboBox56Change()
{
    showInDisplayUnit(ComboBox56, Label101, Quantity::Time, m_state.Time[5]);
}

void TForm1::ComboBox57Change()
{
    showInDisplayUnit(ComboBox57, Label102, Quantity::Distance, m_state.Distance[5]);
}

void TForm1::ComboBox58Change()
{
    showInDisplayUnit(ComboBox58, Label103, Quantity::Speed, m_state.Speed[5]);
}
