#pragma once
// Builds a dialog from a form document: a JSON list of controls in stacking and focus order,
// each with its kind, text, binding, notifier, options and rectangle in millimetres.
//
//   { "size": [w, h], "controls": [ { "kind": "field", "link": "VellMain.out.x",
//     "notifier": "VellMain.Notif", "rect": [left, top, width, height] }, ... ] }
//
// Kinds: "caption" (options "align": "left" | "right"), "field" ("readOnly"), "button"
// ("default"; "focusAfter": the control that gets the keyboard after the button's command; a
// link may carry one integer literal, "VellMain.Goto(0)"), "checkbox", "group".
// The object name of every bound control is its link as written. Rectangles are minimums: a
// control whose text needs more room grows (see FormGeometry).

#include <QByteArray>
#include <QString>

class QWidget;

namespace Meta { class Registry; }

namespace FormLoader {

// The dialog, or nullptr with `error` naming the form and the control that is wrong.
// Nothing is bound unless the whole form is.
QWidget* Load(const QByteArray& form, const QString& formName, const Meta::Registry& names, QString& error);

}  // namespace FormLoader
