/*
 * Shows and edits the formula fitted to the current series, with its parameters, the state of the
 * fit and the correlations. Edits are not kept in the window: they go through Undo::SetFormula
 * into the document, and Refresh, run on updates, redraws everything from the series. Two guards
 * keep this loop from feeding itself: applied_ tells Refresh when the typed text may stay, and
 * filling_ keeps the table's own filling from counting as an edit. The single Pane is made by the
 * first Open, while RegisterCommands sets up the commands and the Escape key beforehand.
 */
#include "app/formula/FormulaWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/results/CompareText.h"
#include "app/results/ResultText.h"
#include "data/formula/Catalogue.h"
#include "data/formula/Formula.h"
#include "data/formula/ParameterList.h"
#include "data/text/NumberText.h"
#include "data/text/PointsText.h"
#include "data/text/Units.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace FormulaWindow {

namespace {

// The texts of this window, in the language the windows speak; the formula's mistakes share
// the context their wordings are marked in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Formula)
};

// The order is that of the table's headings; kColumns is their number and must stay last.
enum Column { kName, kStart, kHold, kValue, kOther, kColumns };

Document& document() { return Document::The(); }

QString shortest(double v) {
    std::string text;
    NumberText::AppendShortest(text, v);
    return QString::fromStdString(text);
}

// A mistake in the windows' language: "a ')' is missing after position 6".
QString said(const Formula::Mistake& mistake) {
    // Plain replacement lets a wording use either mark, both or neither, where arg would complain
    // of a mark that is missing.
    return Tr::tr(mistake.Wording()).replace(QLatin1String("%1"), QString::fromStdString(mistake.text)).replace(QLatin1String("%2"), QString::number(mistake.Position()));
}

// The value given by name, or none.
std::optional<double> valueOf(const ParameterList::Values& values, const std::string& name) {
    const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

// The values with the one named set (none: taken out), in the formula's order of parameters.
ParameterList::Values with(const ParameterList::Values& values, const Formula::Parsed& formula, const std::string& name, std::optional<double> value) {
    // Walking the formula's parameters, not the values, gives the order and drops values whose
    // name is gone. For A, tau, C with C = 1 and A = 2, setting tau to 5 gives A = 2, tau = 5, C =
    // 1. An empty name with no value changes nothing and just filters.
    ParameterList::Values out;
    for (const std::string& p : formula.Parameters()) {
        const std::optional<double> v = p == name ? value : valueOf(values, p);
        if (v) out.emplace_back(p, *v);
    }
    return out;
}

// "0.395 ± 0.006" rounded to its error, "(2.206 ± 0.014) s" with a unit.
QString rounded(double value, double error, const std::string& unit) {
    // The name p is a mere handle for ResultText::Rounded: the four characters removed are the
    // name and the equals sign with its spaces, so a longer name would need a longer cut. The unit
    // is added first because it may put brackets round the value.
    return QString::fromStdString(Units::With(ResultText::Rounded(QStringLiteral("p"), value, error).toStdString(), unit)).remove(0, 4);
}

// Stops a fit running aside at Escape, wherever the keyboard focus is; while none runs, Escape
// goes where it would.
class EscapeStops : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, this sees a key before the widget with the focus does.
    // Returning true ends the event there, so the Escape that stops a fit does not also close a
    // window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && document().Refitting()) {
            document().StopFits();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class Pane : public QWidget {
public:
    // Builds the widgets from top to bottom and connects them last. The object names matter: Open
    // finds the formula field by its name.
    Pane() {
        setObjectName(QStringLiteral("FormulaWindow"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        auto* form = new QFormLayout;
        models_ = new QComboBox(this);
        models_->setObjectName(QStringLiteral("FormulaModels"));
        // This entry carries no formula and takes index 0, so a catalogue model sits at its own
        // index plus one. Refresh counts on that offset.
        models_->addItem(Tr::tr("A formula of your own"));
        for (const Catalogue::Model& m : Catalogue::kModels)
            models_->addItem(QStringLiteral("%1:  y = %2").arg(QCoreApplication::translate("Catalogue", m.name), QString::fromUtf8(m.formula)), QString::fromUtf8(m.formula));
        form->addRow(Tr::tr("&Model:"), models_);
        formula_ = new QLineEdit(this);
        formula_->setObjectName(QStringLiteral("Formula"));
        formula_->setPlaceholderText(Tr::tr("A*exp(-x/tau) + C"));
        formula_->setToolTip(Tr::tr("A formula of x: + − * / ^, brackets, exp ln log10 sqrt abs sin cos tan asin acos atan sinh cosh tanh, "
                                    "pi and e. Every other name is a parameter to fit. Empty: the Fit menu's law is fitted."));
        form->addRow(Tr::tr("&y ="), formula_);
        layout->addLayout(form);
        mistake_ = new QLabel(this);
        mistake_->setObjectName(QStringLiteral("FormulaMistake"));
        mistake_->setWordWrap(true);
        mistake_->setStyleSheet(QStringLiteral("color: #b00020"));
        layout->addWidget(mistake_);

        parameters_ = new QTableWidget(0, kColumns, this);
        parameters_->setObjectName(QStringLiteral("FormulaParameters"));
        // The last heading is empty but still creates a header item, which ShowParameters later
        // fills without testing for null.
        parameters_->setHorizontalHeaderLabels({Tr::tr("Parameter"), Tr::tr("Start"), Tr::tr("Held"), Tr::tr("Value ± error"), QString()});
        parameters_->horizontalHeaderItem(kStart)->setToolTip(Tr::tr("Where the fit starts; empty: found from the data. A held parameter stays at this value."));
        parameters_->horizontalHeaderItem(kHold)->setToolTip(Tr::tr("Held at its start value, not fitted: it counts in no degree of freedom."));
        parameters_->verticalHeader()->hide();
        parameters_->setSelectionMode(QAbstractItemView::SingleSelection);
        parameters_->setEditTriggers(QAbstractItemView::AllEditTriggers);
        parameters_->horizontalHeader()->setStretchLastSection(true);
        const QFontMetrics metrics = parameters_->fontMetrics();
        // Room for each heading in the windows' language, and for what goes under it.
        auto wide = [&](int column, const QString& sample) {
            // The headings must be set before this runs, since their items are measured. The wider
            // of heading and sample decides, so a long translation is not cut off.
            parameters_->setColumnWidth(column, std::max(metrics.horizontalAdvance(parameters_->horizontalHeaderItem(column)->text()), metrics.horizontalAdvance(sample)) + 24);
        };
        wide(kName, QStringLiteral("tau_0"));
        wide(kStart, QStringLiteral("2.5E-3"));
        wide(kHold, QString());
        parameters_->setColumnWidth(kValue, metrics.horizontalAdvance(QStringLiteral("(1.234 ± 0.012)·10⁻³")) + 16);
        layout->addWidget(parameters_, 3);
        errors_ = new QLabel(this);
        errors_->setObjectName(QStringLiteral("FormulaErrors"));
        errors_->setWordWrap(true);
        layout->addWidget(errors_);
        state_ = new QLabel(this);
        state_->setObjectName(QStringLiteral("FormulaState"));
        state_->setWordWrap(true);
        state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(state_);
        auto* correlated = new QLabel(Tr::tr("Correlations of the fitted parameters:"), this);
        correlated->setToolTip(Tr::tr("Near ±1, two parameters are hard to tell apart with these points: their errors grow together."));
        layout->addWidget(correlated);
        correlations_ = new QTableWidget(0, 0, this);
        correlations_->setObjectName(QStringLiteral("FormulaCorrelations"));
        correlations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        correlations_->horizontalHeader()->setDefaultSectionSize(metrics.horizontalAdvance(QStringLiteral("−0.999")) + 16);
        layout->addWidget(correlations_, 2);

        // textEdited comes from the user's typing and not from setText, so Refresh can fill the
        // field without applying it again. Passing true asks for the keystrokes to be merged;
        // Return and a chosen model pass false.
        connect(formula_, &QLineEdit::textEdited, this, [this] { Apply(true); });
        connect(formula_, &QLineEdit::returnPressed, this, [this] { Apply(false); });
        // activated is sent for a choice by the user, not for setCurrentIndex, so Refresh can move
        // the box without starting a fit.
        connect(models_, &QComboBox::activated, this, [this](int index) {
            // Choosing "A formula of your own" changes nothing; the formula in the field stays to
            // be edited.
            if (index <= 0) return;
            formula_->setText(models_->itemData(index).toString());
            Apply(false);
        });
        connect(parameters_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { Edited(item); });
        resize(540, 440);
    }

    void Refresh() {
        const Document::Series& s = document().Current();
        // The field follows the series where the formula changed elsewhere (another series, a
        // file, Undo, a law chosen); what is typed stays while it is the formula fitted.
        if (document().CurrentIndex() != series_ || s.formula != applied_) {
            // Both are recorded before the field is filled, so later updates of the same series
            // and formula leave the text and the caret alone.
            series_ = document().CurrentIndex();
            applied_ = s.formula;
            // When the formula has become empty while the user is in the field, the text there is
            // kept. Without the focus it is cleared.
            if (!s.formula.empty() || !formula_->hasFocus()) formula_->setText(QString::fromStdString(s.formula));
            mistake_->clear();
        }
        // The match is by exact text: a catalogue formula with one space more counts as the user's
        // own and shows entry 0.
        const auto chosen = std::find_if(std::begin(Catalogue::kModels), std::end(Catalogue::kModels), [&](const Catalogue::Model& m) { return s.formula == m.formula; });
        models_->setCurrentIndex(chosen == std::end(Catalogue::kModels) ? 0 : static_cast<int>(chosen - std::begin(Catalogue::kModels)) + 1);
        Formula::Mistake mistake;
        // Parsed afresh at each update, since the series holds the formula as text. No formula, or
        // one that does not read, gives a null pointer below and so an empty parameter table.
        const std::optional<Formula::Parsed> formula = s.formula.empty() ? std::nullopt : Formula::Parse(s.formula, mistake);
        ShowParameters(s, formula ? &*formula : nullptr);
        ShowState(s);
        // With the Fit menu's law, an empty result is passed in place of the series' fit, so that
        // law's correlations are not shown under a formula's heading.
        ShowCorrelations(formula ? s.fit : FitResult::Result{});
    }

protected:
    // An Escape that stopped a fit does not arrive here, because EscapeStops has taken it already.
    void keyPressEvent(QKeyEvent* event) override {
        // Escape that stops no fit closes the window, as it closes a dialog.
        if (event->key() == Qt::Key_Escape) window()->close();
        else QWidget::keyPressEvent(event);
    }

private:
    // The formula typed, fitted where it reads; a mistake is said and the last formula stays.
    void Apply(bool merging) {
        // Empty text is valid and means going back to the Fit menu's law, so it skips the parser
        // and is applied like a formula.
        const std::string text = formula_->text().trimmed().toStdString();
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> formula = text.empty() ? std::nullopt : Formula::Parse(text, mistake);
        if (!text.empty() && !formula) {
            mistake_->setText(said(mistake));
            // Half-typed text such as "A*exp(" ends here, before the document is touched, so its
            // fit and parameters stand until the text reads again.
            return;
        }
        mistake_->clear();
        const Document::Series& s = document().Current();
        // The starts and held values of the parameters the formula still has.
        ParameterList::Values start, hold;
        // Going from A*x + B to A*x drops the values given for B. With empty text both lists stay
        // empty.
        if (formula) start = with(s.start, *formula, {}, {}), hold = with(s.hold, *formula, {}, {});
        // Set before the document changes, so that an update set off by the change finds the
        // formula already known and does not overwrite what is being typed.
        applied_ = text;
        Undo::SetFormula(text, start, hold, merging);
    }

    // A start typed, or a parameter held or let go: one step each.
    void Edited(QTableWidgetItem* item) {
        // Filling the table changes its items too; without this test a redraw would be taken for
        // an edit.
        if (filling_) return;
        const Document::Series& s = document().Current();
        Formula::Mistake mistake;
        const std::optional<Formula::Parsed> formula = Formula::Parse(s.formula, mistake);
        // Rows follow the order of the formula's parameters, so the row is the index, and it is
        // checked before use.
        if (!formula || item->row() >= static_cast<int>(formula->Parameters().size())) return;
        const std::string& name = formula->Parameters()[static_cast<std::size_t>(item->row())];
        // Worked on as copies: the document changes in one call at the end, and the early returns
        // leave it untouched.
        ParameterList::Values start = s.start, hold = s.hold;
        const bool held = valueOf(hold, name).has_value();
        if (item->column() == kStart) {
            const std::string typed = item->text().trimmed().toStdString();
            double value = 0;
            if (!typed.empty() && !PointsText::ReadNumber(typed, value)) {
                mistake_->setText(Tr::tr("'%1' is not a number; the start of %2 stays as it was.").arg(item->text(), QString::fromStdString(name)));
                // Puts the old number back in the cell. The message just set survives, since
                // neither the series nor its formula has changed.
                Refresh();
                return;
            }
            mistake_->clear();
            const std::optional<double> given = typed.empty() ? std::nullopt : std::optional(value);
            // The Start column shows the held value of a held parameter, so a number typed there
            // changes that value and leaves the earlier start as it was.
            if (held && given) hold = with(hold, *formula, name, given);
            else start = with(start, *formula, name, given);
            // Emptying the cell of a held parameter also lets it go, as there is no value left to
            // hold it at; its start was removed just above.
            if (held && !given) hold = with(hold, *formula, name, {});
        } else if (item->column() == kHold) {
            if (item->checkState() == Qt::Checked && !held) {
                // Held where it starts, else where the fit put it, else at 1.
                const FitResult::Parameter* fitted = s.fit.ok() ? s.fit.Find(name) : nullptr;
                // With no start and a fitted 2.206 it is held at 2.206. The start is not written,
                // so letting the parameter go again leaves its start empty as before.
                hold = with(hold, *formula, name, valueOf(start, name).value_or(fitted ? fitted->value : 1.0));
            } else if (item->checkState() != Qt::Checked && held) {
                hold = with(hold, *formula, name, {});
            } else {
                // The box already agrees with the document, so no undo step is made and no fit is
                // started.
                return;
            }
        } else {
            return;
        }
        Undo::SetFormula(s.formula, start, hold, false);
    }

    void ShowParameters(const Document::Series& s, const Formula::Parsed* formula) {
        // Together with the signal blocker, this keeps the writes below from reaching Edited. It
        // is cleared on the last line, so a return added in between would leave the table deaf to
        // edits.
        filling_ = true;
        const QSignalBlocker blocked(parameters_);
        const std::vector<std::string> none;
        const std::vector<std::string>& names = formula ? formula->Parameters() : none;
        // Rows that stay keep their items, and rows cut off have theirs deleted by the table.
        parameters_->setRowCount(static_cast<int>(names.size()));
        const FitResult::Result& fit = s.fit;
        const bool stated = fit.stated;
        // The units the axes give the parameters, in the coordinates the series is fitted in.
        const Document::Titles titles = document().FittedTitles(document().CurrentIndex());
        const Units::Line units = Units::OfModel(s.formula, titles.x, titles.y);
        // Decides what the last column holds when errors are given: with common weights the errors
        // from the scatter, otherwise those scaled by √(χ²/ν). Without given errors the column
        // stays empty.
        const bool scaledToo = fit.weights != FitResult::Weights::common;
        parameters_->horizontalHeaderItem(kOther)->setText(!formula || !stated ? QString() : scaledToo ? Tr::tr("Scaled by √(χ²/ν)") : Tr::tr("From the scatter"));
        for (std::size_t j = 0; j < names.size(); ++j) {
            const int row = static_cast<int>(j);
            auto item = [&](int column, Qt::ItemFlags flags) {
                QTableWidgetItem* it = parameters_->item(row, column);
                // Items are made once and used again at later updates; setItem hands them to the
                // table, which deletes them.
                if (it == nullptr) parameters_->setItem(row, column, it = new QTableWidgetItem);
                it->setFlags(flags);
                return it;
            };
            const std::optional<double> held = valueOf(s.hold, names[j]);
            // A held value takes precedence over a start, so the cell shows the number the fit
            // really uses for this parameter.
            const std::optional<double> start = held ? held : valueOf(s.start, names[j]);
            item(kName, Qt::ItemIsEnabled)->setText(QString::fromStdString(names[j]));
            item(kStart, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)->setText(start ? shortest(*start) : QString());
            QTableWidgetItem* hold = item(kHold, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            hold->setCheckState(held ? Qt::Checked : Qt::Unchecked);
            // A fit without a result gives null here, which leaves both value cells empty while
            // the starts and boxes remain editable.
            const FitResult::Parameter* p = fit.ok() ? fit.Find(names[j]) : nullptr;
            QString value, other;
            if (p != nullptr && p->held) {
                // A held parameter was not fitted and so has no error; it is shown in full instead
                // of rounded.
                value = Tr::tr("%1 (held)").arg(shortest(p->value));
            } else if (p != nullptr) {
                const std::string& unit = Units::OfParameter(units, names[j]);
                value = rounded(p->value, p->shown, unit);
                // This choice must agree with the heading set above and the note set below, which
                // tell the user what kind of error the number is.
                const std::optional<double> second = !stated ? std::nullopt : scaledToo ? p->scaled : p->scatter;
                if (second) other = rounded(p->value, *second, unit);
            }
            item(kValue, Qt::ItemIsEnabled | Qt::ItemIsSelectable)->setText(value);
            item(kOther, Qt::ItemIsEnabled | Qt::ItemIsSelectable)->setText(other);
        }
        if (!formula) errors_->clear();
        else if (!stated) errors_->setText(Tr::tr("± from the scatter of the points, s·√diag((JᵀJ)⁻¹), since no errors are given (S0 = 0)."));
        else if (fit.weights == FitResult::Weights::common) errors_->setText(Tr::tr("± from S0; the last column's from the scatter of the points, s·√diag((JᵀJ)⁻¹)."));
        else errors_->setText(Tr::tr("± from the points' errors; the last column's scaled by √(χ²/ν), as if the errors were that much larger."));
        filling_ = false;
    }

    // The cases are tested in order: no formula, then a fit under way, then a failed fit, then the
    // result. A running fit comes before a failed one, so an earlier failure is not reported while
    // a new attempt runs.
    void ShowState(const Document::Series& s) {
        const FitResult::Result& fit = s.fit;
        QString text;
        if (s.formula.empty()) {
            text = Tr::tr("The Fit menu's law is fitted. Type a formula of x, or choose a model.");
        } else if (s.refitting) {
            text = Tr::tr("Fitting… the results shown are the last ones. Escape stops the fit.");
        } else if (!fit.ok()) {
            text = ResultText::WhyNoResult(fit);
        } else {
            text = fit.iterations == 1 ? Tr::tr("converged in 1 step") : Tr::tr("converged in %1 steps").arg(fit.iterations);
            // χ²/ν and Q appear together or not at all; if either is absent, the scatter s is
            // shown instead when there is one.
            if (fit.chi2nu && fit.q) text += QStringLiteral(", χ²/ν = %1, Q = %2").arg(significant(*fit.chi2nu), significant(*fit.q));
            else if (fit.s) text += QStringLiteral(", s = %1").arg(significant(*fit.s));
            // Six digits, because three would turn an R² of 0.99987 into 1.
            if (fit.r2) text += QStringLiteral(", R² = %1").arg(QString::fromStdString(NumberText::Significant(*fit.r2, 6)));
            if (const QString held = CompareText::Held(fit); !held.isEmpty()) text += QStringLiteral(";\n") + held;
        }
        state_->setText(text);
        // The status bar says so while a fit runs aside, and is cleared once, when it ends.
        if (s.refitting) Host::ShowStatus(Tr::tr("Fitting y = %1… Escape stops it.").arg(QString::fromStdString(s.formula)));
        else if (said_) Host::ShowStatus(QString());
        // Remembered for the next update, so the status bar is cleared once after a fit and later
        // messages from elsewhere are not wiped.
        said_ = s.refitting;
    }

    static QString significant(double v) { return QString::fromStdString(NumberText::Significant(v, 3)); }

    // The correlations of the fitted parameters, each pair once.
    void ShowCorrelations(const FitResult::Result& fit) {
        // Indexes into the fit's parameters, with held ones left out since they do not vary. If
        // the second of three is held this is 0 and 2, and cell (1, 0) shows the pair of
        // parameters 2 and 0.
        std::vector<std::size_t> fitted;
        if (fit.ok())
            for (std::size_t j = 0; j < fit.parameters.size(); ++j)
                if (!fit.parameters[j].held) fitted.push_back(j);
        const int k = static_cast<int>(fitted.size());
        // Clears the headings as well as the cells, so the labels have to be set after it.
        correlations_->clear();
        correlations_->setRowCount(k);
        correlations_->setColumnCount(k);
        QStringList names;
        for (const std::size_t j : fitted) names << QString::fromStdString(fit.parameters[j].name);
        correlations_->setHorizontalHeaderLabels(names);
        correlations_->setVerticalHeaderLabels(names);
        // Fills the diagonal and what lies below it, as the upper half would repeat the same
        // numbers: three parameters give six cells.
        for (int a = 0; a < k; ++a)
            for (int b = 0; b <= a; ++b) {
                const std::size_t i = fitted[static_cast<std::size_t>(a)], j = fitted[static_cast<std::size_t>(b)];
                // The covariance over the product of the two errors: −0.003 with variances 0.01
                // and 0.0025 gives −0.003 / 0.005 = −0.6. A zero variance makes this not finite,
                // and the cell shows a dash.
                const double c = fit.ShownCovariance(i, j) / std::sqrt(fit.ShownCovariance(i, i) * fit.ShownCovariance(j, j));
                auto* item = new QTableWidgetItem(std::isfinite(c) ? QString::fromStdString(NumberText::Significant(c, 3)).replace(QLatin1Char('-'), QStringLiteral("−")) : QStringLiteral("—"));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The diagonal is 1 by definition, so it is kept out of the warning colour.
                if (a != b && std::fabs(c) > 0.99) item->setForeground(QColor(0xb0, 0x00, 0x20));
                correlations_->setItem(a, b, item);
            }
    }

    // These widgets are children of the pane, directly or through its layout, and Qt deletes them
    // with it.
    QComboBox* models_;
    QLineEdit* formula_;
    QLabel* mistake_;
    QTableWidget* parameters_;
    QLabel* errors_;
    QLabel* state_;
    QTableWidget* correlations_;
    // The series shown, and the formula the field was set from or applied as.
    std::size_t series_ = static_cast<std::size_t>(-1);
    // Kept trimmed, as the document gets it, so a space typed at the end of the field does not
    // make the two look different.
    std::string applied_;
    bool filling_ = false;
    bool said_ = false;  // the status bar says a fit runs
};

// Null until the first Open, and not reset afterwards.
Pane* window = nullptr;

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Fit.Formula", Open);
    HostMenus::AddCheck("Fit.IsFormula", [] { return !document().Current().formula.empty(); });
    // Installed here and not in the Pane, so Escape stops a fit even if this window was never
    // opened. It needs the application object to exist already, which also owns the filter.
    qApp->installEventFilter(new EscapeStops(qApp));
}

void Open() {
    const bool first = window == nullptr;
    if (first) {
        window = new Pane;
        // Registered once, right after the window is made, so the callback does not meet a null
        // window and updates do not redraw it twice.
        VellMain::OnUpdate([] { window->Refresh(); });
        window->Refresh();
    }
    // One window for the whole run: closing it only hides it.
    Host::OpenKeptToolWindow(window, QStringLiteral("Formula"), first);
    // Typing goes into the formula at once.
    Host::Raise(window->window());
    // The field is looked up by the object name given in the constructor; renaming it there
    // without changing it here would make this call through null.
    window->findChild<QLineEdit*>(QStringLiteral("Formula"))->setFocus(Qt::OtherFocusReason);
}

// Null as long as the window has not been opened, so callers have to test it.
QWidget* Window() { return window; }

}  // namespace FormulaWindow
