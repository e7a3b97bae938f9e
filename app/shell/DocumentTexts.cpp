// The texts of the form and menu documents and the tool windows' titles, listed where the
// translation tools find them: the documents are data, and their texts are translated as they
// are loaded ("Forms", "Menus", "Windows").

#include "app/shell/DocumentTexts.h"

#include <QtGlobal>

namespace DocumentTexts {

namespace {

// QT_TRANSLATE_NOOP leaves only the text in the array; the context is there for the tools that
// scan the source and is not kept at run time. A translation is found by context and exact text,
// so a changed space, ampersand or letter makes an entry a different key, and the old translation
// no longer applies. Since the macro yields a bare literal, a comma left out between two entries
// would join them into one text without any error. The ampersand marks the shortcut letter; R, L,
// G, B, S, O and Q are used once each here.
const char* const kForms[] = {
    QT_TRANSLATE_NOOP("Forms", "Point №"),
    QT_TRANSLATE_NOOP("Forms", "из"),
    QT_TRANSLATE_NOOP("Forms", "|<"),
    QT_TRANSLATE_NOOP("Forms", "First point"),
    QT_TRANSLATE_NOOP("Forms", "<"),
    QT_TRANSLATE_NOOP("Forms", "Previous point"),
    QT_TRANSLATE_NOOP("Forms", ">"),
    QT_TRANSLATE_NOOP("Forms", "Next point"),
    QT_TRANSLATE_NOOP("Forms", ">|"),
    QT_TRANSLATE_NOOP("Forms", "Last point"),
    QT_TRANSLATE_NOOP("Forms", "X"),
    QT_TRANSLATE_NOOP("Forms", "Y"),
    QT_TRANSLATE_NOOP("Forms", "S0"),
    QT_TRANSLATE_NOOP("Forms", "Remove"),
    QT_TRANSLATE_NOOP("Forms", "Add"),
    QT_TRANSLATE_NOOP("Forms", "A"),
    QT_TRANSLATE_NOOP("Forms", "SA"),
    QT_TRANSLATE_NOOP("Forms", "B"),
    QT_TRANSLATE_NOOP("Forms", "SB"),
    QT_TRANSLATE_NOOP("Forms", "K"),
    QT_TRANSLATE_NOOP("Forms", "X option"),
    QT_TRANSLATE_NOOP("Forms", "xmin"),
    QT_TRANSLATE_NOOP("Forms", "xmax"),
    QT_TRANSLATE_NOOP("Forms", "xd"),
    QT_TRANSLATE_NOOP("Forms", "xnd"),
    QT_TRANSLATE_NOOP("Forms", "Y option"),
    QT_TRANSLATE_NOOP("Forms", "ymin"),
    QT_TRANSLATE_NOOP("Forms", "ymax"),
    QT_TRANSLATE_NOOP("Forms", "yd"),
    QT_TRANSLATE_NOOP("Forms", "ynd"),
    QT_TRANSLATE_NOOP("Forms", "Auto Scale"),
    QT_TRANSLATE_NOOP("Forms", "Draw VELL Data"),
    QT_TRANSLATE_NOOP("Forms", "Р В"),
    QT_TRANSLATE_NOOP("Forms", "Repaint the plot"),
    QT_TRANSLATE_NOOP("Forms", "Печать"),
    QT_TRANSLATE_NOOP("Forms", "Print the plot"),
    QT_TRANSLATE_NOOP("Forms", "Title"),
    QT_TRANSLATE_NOOP("Forms", "X axis"),
    QT_TRANSLATE_NOOP("Forms", "Y axis"),
    QT_TRANSLATE_NOOP("Forms", "&Report style"),
    QT_TRANSLATE_NOOP("Forms", "Width, mm"),
    QT_TRANSLATE_NOOP("Forms", "&Line"),
    QT_TRANSLATE_NOOP("Forms", "Le&gend"),
    QT_TRANSLATE_NOOP("Forms", "&Band"),
    QT_TRANSLATE_NOOP("Forms", "Re&siduals"),
    QT_TRANSLATE_NOOP("Forms", "L&og axes"),
    QT_TRANSLATE_NOOP("Forms", "Logarithmic axes where the law fitted takes logarithms: on them it is a straight line"),
    QT_TRANSLATE_NOOP("Forms", "&Quantities"),
    QT_TRANSLATE_NOOP("Forms", "The quantities worked out from the fit in the report style's legend"),
    QT_TRANSLATE_NOOP("Forms", "Legend place"),
    QT_TRANSLATE_NOOP("Forms", "Automatic"),
    QT_TRANSLATE_NOOP("Forms", "Top left"),
    QT_TRANSLATE_NOOP("Forms", "Top right"),
    QT_TRANSLATE_NOOP("Forms", "Bottom right"),
    QT_TRANSLATE_NOOP("Forms", "Bottom left"),
    QT_TRANSLATE_NOOP("Forms", "Outside, right"),
    QT_TRANSLATE_NOOP("Forms", "Outside, below"),
    QT_TRANSLATE_NOOP("Forms", "Where the report style puts its legend; Automatic: where it hides no point, else outside the plot"),
};

// The context is part of the key, so "&Line" among the forms and "&Line  y = A·x + B" here are
// translated apart. The double space before a formula, the raised dot and the closing dots belong
// to the key as well. Items that share a menu need different shortcut letters, or the key only
// moves between them: from "&New" to "E&xit" the letters are N, O, I, L, S, A, E, R and X. A
// translation chooses its own letters and has to keep them apart in the same way.
const char* const kMenus[] = {
    QT_TRANSLATE_NOOP("Menus", "&File"),
    QT_TRANSLATE_NOOP("Menus", "&New"),
    QT_TRANSLATE_NOOP("Menus", "&Open..."),
    QT_TRANSLATE_NOOP("Menus", "&Import..."),
    QT_TRANSLATE_NOOP("Menus", "Measure &Live..."),
    QT_TRANSLATE_NOOP("Menus", "&Save"),
    QT_TRANSLATE_NOOP("Menus", "Save &As..."),
    QT_TRANSLATE_NOOP("Menus", "&Export Plot..."),
    QT_TRANSLATE_NOOP("Menus", "Print &Report..."),
    QT_TRANSLATE_NOOP("Menus", "E&xit"),
    QT_TRANSLATE_NOOP("Menus", "&Edit"),
    QT_TRANSLATE_NOOP("Menus", "&Undo"),
    QT_TRANSLATE_NOOP("Menus", "&Redo"),
    QT_TRANSLATE_NOOP("Menus", "&Copy Points"),
    QT_TRANSLATE_NOOP("Menus", "Copy Points &with Residuals"),
    QT_TRANSLATE_NOOP("Menus", "&Paste Points"),
    QT_TRANSLATE_NOOP("Menus", "Copy R&esults"),
    QT_TRANSLATE_NOOP("Menus", "Copy A and B as Te&xt"),
    QT_TRANSLATE_NOOP("Menus", "Copy A and B as &ASCII"),
    QT_TRANSLATE_NOOP("Menus", "Copy A and B for La&TeX"),
    QT_TRANSLATE_NOOP("Menus", "&Leave Out"),
    QT_TRANSLATE_NOOP("Menus", "&Bring Back"),
    QT_TRANSLATE_NOOP("Menus", "&Fit Range..."),
    QT_TRANSLATE_NOOP("Menus", "F&it"),
    QT_TRANSLATE_NOOP("Menus", "&Line  y = A·x + B"),
    QT_TRANSLATE_NOOP("Menus", "Through the &Origin  y = A·x"),
    QT_TRANSLATE_NOOP("Menus", "&Exponential  y = C·e^(k·x)"),
    QT_TRANSLATE_NOOP("Menus", "&Power Law  y = C·x^n"),
    QT_TRANSLATE_NOOP("Menus", "Lo&garithmic  y = A·ln x + B"),
    QT_TRANSLATE_NOOP("Menus", "&Inverse  y = A/x + B"),
    QT_TRANSLATE_NOOP("Menus", "&Formula..."),
    QT_TRANSLATE_NOOP("Menus", "&Coordinates..."),
    QT_TRANSLATE_NOOP("Menus", "&Points"),
    QT_TRANSLATE_NOOP("Menus", "&New Series"),
    QT_TRANSLATE_NOOP("Menus", "&Paste as New Series"),
    QT_TRANSLATE_NOOP("Menus", "&Import as New Series..."),
    QT_TRANSLATE_NOOP("Menus", "&Remove Series"),
    QT_TRANSLATE_NOOP("Menus", "&Series..."),
    QT_TRANSLATE_NOOP("Menus", "Residuals of &Every Series"),
    QT_TRANSLATE_NOOP("Menus", "&Windows"),
    QT_TRANSLATE_NOOP("Menus", "P&lot"),
    QT_TRANSLATE_NOOP("Menus", "&Poinst Input"),
    QT_TRANSLATE_NOOP("Menus", "Plot &Options"),
    QT_TRANSLATE_NOOP("Menus", "Point &Table"),
    QT_TRANSLATE_NOOP("Menus", "&Help"),
    QT_TRANSLATE_NOOP("Menus", "&About..."),
};

const char* const kWindows[] = {
    QT_TRANSLATE_NOOP("Windows", "Points"),
    QT_TRANSLATE_NOOP("Windows", "Plot Options"),
    QT_TRANSLATE_NOOP("Windows", "Point Table"),
    QT_TRANSLATE_NOOP("Windows", "Series"),
    QT_TRANSLATE_NOOP("Windows", "Formula"),
    QT_TRANSLATE_NOOP("Windows", "Measure Live"),
    QT_TRANSLATE_NOOP("Windows", "About"),
    QT_TRANSLATE_NOOP("Windows", "Untitled %1"),
};

}  // namespace

// Gives the texts in the order of their array, ampersands and placeholders included. Each call
// builds new strings, so the caller owns the result and may change it without touching the arrays.
// The context has to match exactly, case included. A new context needs its own array and its own
// line here, since the name inside the macro does not reach this function.
std::vector<std::string> Listed(std::string_view context) {
    // The braces hold a begin and an end, and the vector copies the range between them. This works
    // because the iterators point to pointers and cannot turn into strings themselves; two plain
    // char pointers in the same braces would give a list of just two strings. The length comes
    // from the array, so an added entry needs no change here.
    if (context == "Forms") return {std::begin(kForms), std::end(kForms)};
    if (context == "Menus") return {std::begin(kMenus), std::end(kMenus)};
    if (context == "Windows") return {std::begin(kWindows), std::end(kWindows)};
    // An unknown context, "forms" for instance, gives an empty list and no error, so a caller that
    // must notice a misspelt name has to check for emptiness.
    return {};
}

}  // namespace DocumentTexts
