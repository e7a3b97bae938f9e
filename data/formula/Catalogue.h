#pragma once
// Models a lab fits often, each a formula of its own (Formula.h) under a name: what Fit › Formula
// offers to choose from, and what the command line's --model takes by name. Each is shown and
// edited as its formula.

#include <optional>
#include <string>
#include <string_view>

namespace Catalogue {

struct Model {
    const char* key;      // on the command line and in files: "gauss+c"
    const char* name;     // in words: "Gaussian peak on a constant"
    const char* formula;  // "A*exp(-(x-x0)^2/(2*s^2)) + C"
};

inline constexpr Model kModels[] = {
    {"poly2", "polynomial of degree 2", "a + b*x + c*x^2"},
    {"poly3", "polynomial of degree 3", "a + b*x + c*x^2 + d*x^3"},
    {"poly4", "polynomial of degree 4", "a + b*x + c*x^2 + d*x^3 + f*x^4"},
    {"poly5", "polynomial of degree 5", "a + b*x + c*x^2 + d*x^3 + f*x^4 + g*x^5"},
    {"poly6", "polynomial of degree 6", "a + b*x + c*x^2 + d*x^3 + f*x^4 + g*x^5 + h*x^6"},
    {"gauss", "Gaussian peak", "A*exp(-(x-x0)^2/(2*s^2))"},
    {"gauss+c", "Gaussian peak on a constant", "A*exp(-(x-x0)^2/(2*s^2)) + C"},
    {"gauss+line", "Gaussian peak on a line", "A*exp(-(x-x0)^2/(2*s^2)) + B + C*x"},
    {"lorentz", "Lorentzian peak", "A/(1 + ((x-x0)/g)^2)"},
    {"lorentz+c", "Lorentzian peak on a constant", "A/(1 + ((x-x0)/g)^2) + C"},
    {"lorentz+line", "Lorentzian peak on a line", "A/(1 + ((x-x0)/g)^2) + B + C*x"},
    {"damped", "damped oscillation", "A*exp(-x/tau)*cos(w*x + phi) + C"},
    {"sine", "sine", "A*sin(w*x + phi) + C"},
    {"exp+c", "exponential with an offset", "A*exp(-x/tau) + C"},
    {"logistic", "logistic growth", "K/(1 + exp(-r*(x - x0)))"},
    {"power+c", "power with an offset", "A*x^n + C"},
    {"diode", "Shockley's diode", "I0*(exp(x/(n*0.025852)) - 1)"},
    {"resonance", "driven oscillator's amplitude", "F/sqrt((w0^2 - x^2)^2 + (g*x)^2)"},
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
