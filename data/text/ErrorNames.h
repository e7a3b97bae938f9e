#pragma once
// Which columns of a table hold errors, told by their names alone: "σI, mA", "ΔU (V)", "dt",
// "err_y", "I_err", "u(I)", "±", "sd". Where the names are silent a column is a measurement, never
// an error: a third column of numbers is as likely a second run, a peak's height or a
// temperature as anybody's σ, and taking it as one changes the fit without a word.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ErrorNames {

// A name as names are compared: in lower case (ASCII; σ, Δ and δ alike), without its unit and the
// blanks around it: "I, mA" and "i (mA)" are both "i".
std::string Key(std::string_view name);

// Whose errors a column named `name` holds, given the keys of every column of its table: the key of
// the column it names ("σI, mA" gives "i"), "x" or "y" for names of the axes ("dy", "xerr",
// "sigma_x", vell's own "sy"), "" for an error of nobody named ("±", "error", "SD"), or nullopt
// for no error at all. A letter before a name ("dU", "sU") makes an error only of a column the
// table has: "speed" is no error of "peed".
std::optional<std::string> Whose(std::string_view name, const std::vector<std::string>& keys);

}  // namespace ErrorNames
