#pragma once
// Alt and a letter open a menu, and a letter chooses in it, whichever keyboard layout is on: the
// letter a key gives under the Russian layout stands for the one it gives under the Latin
// layout, and the other way round, so that Alt+F opens "&File" with the Russian layout on, and
// Alt+A "&Файл" with the Latin one. A key whose own letter is some menu's or item's key keeps it.
// The tool windows (the dialogs, the table) open the menus by their keys too.

#include <QChar>

class QMenuBar;

namespace KeyboardLayouts {

// The letter on the same key of a standard keyboard in the other layout (QWERTY and ЙЦУКЕН),
// lower case; QChar() for a character on no such key.
QChar OnTheSameKey(QChar letter);

// Makes the menus of the bar open by their keys in either layout.
void FollowMenuKeys(QMenuBar& bar);

}  // namespace KeyboardLayouts
