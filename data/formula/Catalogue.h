#pragma once
// Models a lab fits often, each a formula of its own (Formula.h) under a name: what Fit › Formula
// offers to choose from, and what the command line's --model takes by name. Each is shown and
// edited as its formula.

#include <optional>
#include <string>
#include <string_view>

// The names are marked for the translation tool, as Qt spells the mark, so that either may come
// first; the data layer itself takes them as they are.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace Catalogue {

struct Model {
    const char* key;      // on the command line and in files: "gauss+c"
    const char* name;     // in words: "Gaussian peak on a constant", translated in the windows
    const char* formula;  // "A*exp(-(x-x0)^2/(2*s^2)) + C"
};

inline constexpr Model kModels[] = {
    {"poly2", QT_TRANSLATE_NOOP("Catalogue", "polynomial of degree 2"), "a + b*x + c*x^2"},
    {"poly3", QT_TRANSLATE_NOOP("Catalogue", "polynomial of degree 3"), "a + b*x + c*x^2 + d*x^3"},
    {"poly4", QT_TRANSLATE_NOOP("Catalogue", "polynomial of degree 4"), "a + b*x + c*x^2 + d*x^3 + f*x^4"},
    {"poly5", QT_TRANSLATE_NOOP("Catalogue", "polynomial of degree 5"), "a + b*x + c*x^2 + d*x^3 + f*x^4 + g*x^5"},
    {"poly6", QT_TRANSLATE_NOOP("Catalogue", "polynomial of degree 6"), "a + b*x + c*x^2 + d*x^3 + f*x^4 + g*x^5 + h*x^6"},
    {"gauss", QT_TRANSLATE_NOOP("Catalogue", "Gaussian peak"), "A*exp(-(x-x0)^2/(2*s^2))"},
    {"gauss+c", QT_TRANSLATE_NOOP("Catalogue", "Gaussian peak on a constant"), "A*exp(-(x-x0)^2/(2*s^2)) + C"},
    {"gauss+line", QT_TRANSLATE_NOOP("Catalogue", "Gaussian peak on a line"), "A*exp(-(x-x0)^2/(2*s^2)) + B + C*x"},
    {"lorentz", QT_TRANSLATE_NOOP("Catalogue", "Lorentzian peak"), "A/(1 + ((x-x0)/g)^2)"},
    {"lorentz+c", QT_TRANSLATE_NOOP("Catalogue", "Lorentzian peak on a constant"), "A/(1 + ((x-x0)/g)^2) + C"},
    {"lorentz+line", QT_TRANSLATE_NOOP("Catalogue", "Lorentzian peak on a line"), "A/(1 + ((x-x0)/g)^2) + B + C*x"},
    {"damped", QT_TRANSLATE_NOOP("Catalogue", "damped oscillation"), "A*exp(-x/tau)*cos(w*x + phi) + C"},
    {"sine", QT_TRANSLATE_NOOP("Catalogue", "sine"), "A*sin(w*x + phi) + C"},
    {"exp+c", QT_TRANSLATE_NOOP("Catalogue", "exponential with an offset"), "A*exp(-x/tau) + C"},
    {"logistic", QT_TRANSLATE_NOOP("Catalogue", "logistic growth"), "K/(1 + exp(-r*(x - x0)))"},
    {"power+c", QT_TRANSLATE_NOOP("Catalogue", "power with an offset"), "A*x^n + C"},
    {"diode", QT_TRANSLATE_NOOP("Catalogue", "Shockley's diode"), "I0*(exp(x/(n*0.025852)) - 1)"},
    {"resonance", QT_TRANSLATE_NOOP("Catalogue", "driven oscillator's amplitude"), "F/sqrt((w0^2 - x^2)^2 + (g*x)^2)"},
};

// The formula a model's text names, where it names no law of the Fit menu (the caller asks that
// first): the catalogue's formula of that key, else the text itself where it is a formula; a
// bare word that is neither ("cubic") is a mistyped law, and none.
std::optional<std::string> FormulaOf(std::string_view model);

// The model of that key; none for another.
inline const Model* Find(std::string_view key) {
    for (const Model& m : kModels)
        if (key == m.key) return &m;
    return nullptr;
}

}  // namespace Catalogue
