#include "backdrop.h"

void drawBackdropLines(diagrams::Canvas &backdrop, diagrams::Colour lineColour)
{
    backdrop.setPenColour(lineColour);

    // One closed path; the horizontal edges are two bitmap rows thick, since
    // the stretching drops about one row in five.
    backdrop.setPenWidth(2);
    backdrop.moveTo(4, 24);
    backdrop.lineTo(499, 24);
    backdrop.setPenWidth(1);
    backdrop.lineTo(499, 390);
    backdrop.setPenWidth(2);
    backdrop.lineTo(4, 390);
    backdrop.setPenWidth(1);
    backdrop.lineTo(4, 24);

    const struct {
        int x, upperEnd;
    } separators[] = {{85, 170}, {170, 140}, {253, 140}, {337, 140}, {417, 140}};
    for (const auto &separator : separators) {
        backdrop.moveTo(separator.x, 24);
        backdrop.lineTo(separator.x, separator.upperEnd);
        backdrop.moveTo(separator.x, 230);
        backdrop.lineTo(separator.x, 390);
    }
}
