#pragma once

#include <QImage>

// The bitmap behind the input table and the value table.
QImage makeBackdrop();
