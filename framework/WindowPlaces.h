#pragma once
// Where the user left each window, kept from one run to the next: the top-left corner of its
// frame and its size, by the window's name, apart for each size of screen, so that a laptop's
// own screen and the large one beside it keep their own arrangements. The places live in
// vell/places.ini in the user's configuration folder.

#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace WindowPlaces {

// The name the main window's place is kept under.
inline const QString kMainWindow = QStringLiteral("main window");

// The place kept for the window of this name on the screen as it is now, or nothing where none
// is kept or the one kept would not fit on the screen or leave too little of the window on it.
std::optional<QRect> Kept(const QString& name);
// Keeps where w stands and its size under name.
void Keep(const QString& name, const QWidget& w);
// Puts w where the place kept under name says; false where none is kept.
bool Restore(const QString& name, QWidget& w);

}  // namespace WindowPlaces
