#pragma once
// What the mouse and the keys do on the plot:
//  - a click on a point, or on its residual, leaves it out of the fit or brings it back;
//  - a drag with the right button, or with Shift, sets the fit's range of x; a bracket at an
//    end of the range drags that end; a double click on the range, or Escape, clears it;
//  - a drag with the left button zooms into the rectangle dragged out, the wheel zooms about
//    the pointer, Ctrl++ and Ctrl+- about the middle; a drag with the middle button, or with
//    Space held, pans; Home goes back to automatic scaling. The fit never changes with the view;
//  - the point under the pointer shows its number and values in a tooltip and the status bar.
// Every change of what is fitted is one undo step.

namespace PlotInput {

// Takes the input of the program's plot (VellMain::view); call once, after VellMain::Run.
void Install();

}  // namespace PlotInput
