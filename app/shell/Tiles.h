#pragma once
// Where the program's windows stand on a screen side by side, none over another. The main window
// with the plot stands at the top left, the point table at the bottom right, filling the room
// there; the two dialogs go where they leave the plot the most room: Plot Options under the main
// window and the Points dialog above the table, or the other way round, or both dialogs side by
// side above the table. A dialog under the main window stands at the bottom of the screen,
// leaving the main window room to grow. Sizes are outer, frames included. Where the screen is too
// small for all of them at their sizes the plot shrinks, as a whole, to the room the dialogs
// leave; the dialogs keep their sizes, and only a screen too small for them makes windows overlap.

#include <QRect>
#include <QSize>

namespace Tiles {

struct Wanted {
    QSize plot;        // the plot at its true size
    QSize aroundPlot;  // what the main window adds around it: its frame, bars and margins
    // Empty for a window that is not open.
    QSize points;
    QSize options;
    QSize tableLeast;
};

struct Places {
    QRect main;
    QRect points;
    QRect options;
    QRect table;  // as large as the room under the dialogs allows, and no smaller than it can be
};

Places Of(const QRect& screen, const Wanted& wanted, int gap);
// The main window's size in a room of this size: the plot in it as large as the room allows, up
// to its true size, and never under a quarter of it (smaller, none of its text could be read).
QSize MainIn(const QSize& room, const Wanted& wanted);

}  // namespace Tiles
