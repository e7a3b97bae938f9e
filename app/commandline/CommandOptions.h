#pragma once
// The command line's options, and the words of its failures: what each option is, how they are
// checked before anything is done, and how a failure or a wrong call is said.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "data/fit/Coordinates.h"
#include "data/fit/LineFit.h"
#include "data/fit/Quantity.h"
#include "data/text/Sheet.h"
#include "data/formula/Formula.h"

namespace CommandLine {

// The languages the windows speak, for --lang.
extern const QStringList kLanguages;

struct Options {
    QCommandLineOption fit{QStringLiteral("fit"), QStringLiteral("Print the fit of the points in <file> and exit."), QStringLiteral("file")};
    QCommandLineOption s0{QStringLiteral("s0"), QStringLiteral("The y error of every point (else the file's, else 0)."), QStringLiteral("S")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("With --fit: print one JSON object.")};
    QCommandLineOption x{QStringLiteral("x"), QStringLiteral("With --fit: the column of x, from 1; 0 for the row number."), QStringLiteral("C")};
    QCommandLineOption y{QStringLiteral("y"), QStringLiteral("With --fit: the column of y, from 1; several, as 2,3,4, fit each as a series and compare them."),
                         QStringLiteral("C")};
    QCommandLineOption sy{QStringLiteral("sy"), QStringLiteral("With --fit: the column of each point's y error σy, from 1; none for no column."),
                          QStringLiteral("C")};
    QCommandLineOption sx{QStringLiteral("sx"), QStringLiteral("With --fit: the column of each point's x error σx, from 1; none for no column."),
                          QStringLiteral("C")};
    QCommandLineOption table{QStringLiteral("table"), QStringLiteral("Of several tables in the file, the one to take, from 1, or all (else the first)."),
                             QStringLiteral("K")};
    QCommandLineOption range{QStringLiteral("range"), QStringLiteral("Fit only the points with x from XMIN to XMAX; either end may be empty (else the file's range)."),
                             QStringLiteral("XMIN:XMAX")};
    QCommandLineOption exclude{QStringLiteral("exclude"), QStringLiteral("Leave the points at these positions, from 1, out of the fit: 3,7-9 (else the file's)."),
                               QStringLiteral("LIST")};
    QCommandLineOption model{QStringLiteral("model"),
                             QStringLiteral("The law to fit: line, origin, exp, power, log or inverse (else the file's, else line); a model of the catalogue by "
                                            "its name (gauss+c, damped, ...); or a formula of x, as A*exp(-x/tau)+C."),
                             QStringLiteral("law")};
    QCommandLineOption start{QStringLiteral("start"), QStringLiteral("With a formula: start values, as A=1,tau=2 (else found from the data)."), QStringLiteral("LIST")};
    QCommandLineOption hold{QStringLiteral("hold"), QStringLiteral("With a formula: parameters held at a value, as C=0."), QStringLiteral("LIST")};
    QCommandLineOption xas{QStringLiteral("xas"), QStringLiteral("Fit and draw X = F, a formula of x, in place of x: 1/x (else the file's)."), QStringLiteral("F")};
    QCommandLineOption yas{QStringLiteral("yas"), QStringLiteral("Fit and draw Y = F, a formula of x and y, in place of y: y^2 (else the file's)."), QStringLiteral("F")};
    QCommandLineOption quantity{QStringLiteral("quantity"),
                                QStringLiteral("With --fit: a quantity worked out from the fit's parameters, as g=4*pi^2/A (else the file's); may be given again."),
                                QStringLiteral("NAME=F")};
    QCommandLineOption ref{QStringLiteral("ref"), QStringLiteral("With --quantity: the value it should have, as g=9.81 or g=9.81+-0.01; may be given again."),
                           QStringLiteral("NAME=V")};
    QCommandLineOption exportTo{QStringLiteral("export"), QStringLiteral("Write the plot of the file to <out> (PDF, SVG or PNG by its ending) and exit."),
                                QStringLiteral("out")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Write a report of the file to <out> (a PDF: the plot, the results, the points with their residuals) and exit; takes --export's options."),
                              QStringLiteral("out")};
    QCommandLineOption style{QStringLiteral("style"), QStringLiteral("With --export: report or classic (else the file's, else report)."), QStringLiteral("look")};
    QCommandLineOption width{QStringLiteral("width"), QStringLiteral("With --export: the figure's width in mm (else the file's, else 150)."), QStringLiteral("MM")};
    QCommandLineOption band{QStringLiteral("band"), QStringLiteral("With --export: shade the ±1σ band of the line.")};
    QCommandLineOption residuals{QStringLiteral("residuals"), QStringLiteral("With --export: add the residuals under the plot.")};
    QCommandLineOption title{QStringLiteral("title"), QStringLiteral("With --export: the plot's title."), QStringLiteral("text")};
    QCommandLineOption xTitle{QStringLiteral("xtitle"), QStringLiteral("With --export: the x axis's title."), QStringLiteral("text")};
    QCommandLineOption yTitle{QStringLiteral("ytitle"), QStringLiteral("With --export: the y axis's title."), QStringLiteral("text")};
    QCommandLineOption live{QStringLiteral("live"), QStringLiteral("Record a device's readings from the serial port <port> (ttyACM0, /dev/ttyUSB0) without a window."),
                            QStringLiteral("port")};
    QCommandLineOption baud{QStringLiteral("baud"), QStringLiteral("With --live: the port's speed (else 9600)."), QStringLiteral("N")};
    QCommandLineOption seconds{QStringLiteral("seconds"), QStringLiteral("With --live: stop after S seconds."), QStringLiteral("S")};
    QCommandLineOption points{QStringLiteral("points"), QStringLiteral("With --live: stop after N points."), QStringLiteral("N")};
    QCommandLineOption out{QStringLiteral("out"), QStringLiteral("With --live: write the points to <file> (else to the standard output)."), QStringLiteral("file")};
    QCommandLineOption lang{QStringLiteral("lang"), QStringLiteral("The language of the windows: ru or en (else the system's)."), QStringLiteral("code")};

    // Every option, in the order the help lists them.
    std::vector<const QCommandLineOption*> All() const {
        return {&fit, &s0, &json, &x, &y, &sy, &sx, &table, &range, &exclude, &model, &start, &hold, &xas, &yas, &quantity, &ref, &exportTo, &report, &style, &width, &band, &residuals, &title, &xTitle,
                &yTitle, &live, &baud, &seconds, &points, &out, &lang};
    }
};


// The parser set up with every option.
void SetUp(QCommandLineParser& parser, const Options& o);
// Says why on the error stream; status 1.
int Fail(const QString& why);
// The options themselves are wrong: what is wrong, then how the program is called; status 2.
int Usage(const QString& mistake);
// What is wrong with the options, whatever they ask for: one the program does not know or
// without its value, one given twice, a --lang that names no language of the windows. Empty
// when nothing is; the arguments are parsed either way.
QString MistakeIn(QCommandLineParser& parser, const QStringList& arguments, const Options& o);
// The law the options ask for, else `otherwise` (the file's). The option's value was checked first.
LineFit::Model ModelOf(const QCommandLineParser& parser, const Options& o, LineFit::Model otherwise);
// The formula --model asks for: a model of the catalogue by its name, or a formula as typed; none
// for a law of the Fit menu or without --model. What is wrong with one that is no formula goes
// into `mistake` (nullopt then too).
std::optional<Formula::Parsed> FormulaOf(const QCommandLineParser& parser, const Options& o, std::string& mistake);
// The values --start or --hold give the formula's parameters, by its parameters' order; false
// with the mistake where the list is malformed or names a parameter the formula has not.
bool ValuesOf(const QCommandLineParser& parser, const QCommandLineOption& option, const Formula::Parsed& formula, std::vector<std::optional<double>>& values,
              std::string& mistake);
// The coordinates --xas and --yas ask for, else the sheet's.
Coordinates::Asked CoordinatesOf(const QCommandLineParser& parser, const Options& o, const PointsText::Sheet& sheet);
// The quantities each --quantity asks for, with the values each --ref sets them against; none
// asked, nothing; nullopt with the mistake where one is malformed or a --ref names none of them.
std::optional<std::vector<Quantity::Asked>> QuantitiesOf(const QCommandLineParser& parser, const Options& o, std::string& mistake);

}  // namespace CommandLine
