#pragma once
// The language a program on this framework speaks. With none, every text stands as the program's
// documents and code write it; with one, the translations compiled in for it are loaded, with the
// toolkit's own (file dialogs, standard buttons), and the texts of forms, menus and documents
// come translated.

#include <QString>
#include <QStringList>
#include <string>

namespace Language {

// The first of `offered` that the system's languages name; else `fallback` when the system names
// any language at all; else empty (the C/POSIX locale, which names none).
QString Choose(const QStringList& offered, const QString& fallback);
// Loads ":/i18n/<program>_<code>.qm" and the toolkit's translations for `code`, after the
// application object exists; an empty code loads nothing. False when the program has no
// translations for the code.
bool Use(const QString& program, const QString& code);
// The code in use, empty when none.
QString Current();
// A text of a form or menu document, translated in `context` ("Forms", "Menus").
QString Translated(const char* context, const QString& text);
// The same for a painted text in UTF-8, for views that paint without the toolkit's strings.
std::string Text(const char* context, const char* text);

}  // namespace Language
