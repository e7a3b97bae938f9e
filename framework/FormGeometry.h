#pragma once
// A form's geometry is its minimum: a control whose text needs more room than its rectangle
// grows, and what lies to its right moves over to make the room, as if a strip were let into
// the form there. A control that has free room to its right just widens into it.

#include <QRect>
#include <vector>

namespace FormGeometry {

struct Control {
    QRect rect;          // as the form gives it, in pixels
    int needed = 0;      // the width its text needs; 0 for none
    bool group = false;  // a frame around other controls
};

// Widens and moves the controls' rectangles so that each is at least as wide as it needs;
// formWidth grows with them.
void Fit(std::vector<Control>& controls, int& formWidth);

}  // namespace FormGeometry
