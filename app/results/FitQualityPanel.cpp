#include "app/results/FitQualityPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "app/document/Document.h"
#include "data/fit/FitLaw.h"
#include "app/results/CopyResults.h"
#include "app/results/ResultText.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "framework/Host.h"
#include "framework/QtText.h"
#include "framework/Strings.h"

namespace FitQualityPanel {

namespace {

using FitResult::Missing;

// The error of that kind of the parameter of that name; none where the fit has no such parameter.
std::optional<double> errorOf(const FitResult::Result& r, const char* name, std::optional<double> FitResult::Parameter::*error) {
    const FitResult::Parameter* p = r.Find(name);
    return p != nullptr ? p->*error : std::nullopt;
}

// The panel's texts, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FitQualityPanel)
};

QString chi2WithS0() { return QStringLiteral("χ² = Σ((y − A·x − B)/S0)²"); }
QString scatterFormula() { return Tr::tr("s = √(Σ(y − A·x − B)²/ν), the scatter of the points about the line"); }


// The full sentence for a tooltip; shortReason gives the same cases in a word or two for the
// value's place. A new Missing value needs a case in both, or it shows as an empty text.
QString reason(Missing why) {
    switch (why) {
        case Missing::noFit: return Tr::tr("No fit: the x values do not spread.");
        case Missing::sameY: return Tr::tr("All y are equal: the points have no correlation coefficient K.");
        case Missing::fewPoints: return Tr::tr("Needs more than two points: ν = N − 2 must be above 0.");
        case Missing::noS0: return Tr::tr("Needs S0 above 0.");
        case Missing::outOfRange: return Tr::tr("Past the range of numbers: the errors are too small beside the scatter.");
        case Missing::nothing: break;
    }
    return {};
}

QString shortReason(Missing why) {
    switch (why) {
        case Missing::noFit: return Tr::tr("no fit");
        case Missing::sameY: return Tr::tr("no K");
        case Missing::fewPoints: return Tr::tr("N ≤ 2");
        case Missing::noS0: return Tr::tr("S0 is 0");
        case Missing::outOfRange: return Tr::tr("too large");
        case Missing::nothing: break;
    }
    return {};
}

// One figure: its label, and its value or the reason it has none. The labels belong to the
// panel's layout.
class Figure {
public:
    Figure(QGridLayout* grid, int row, int column, const QString& label, const QString& formula)
        : label_(new QLabel(label)), value_(new QLabel), formula_(formula) {
        // Lets the user select a figure with the mouse and copy it alone.
        value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The values change at every keystroke; they must not push the window about.
        value_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The Ignored policy discards the width the text asks for, so this minimum is what keeps
        // room for a number. The sample has a sign, five digits and a signed two-digit exponent.
        value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QStringLiteral("-4.2980E-40")));
        label_->setToolTip(formula);
        // Adding the labels to the grid also gives them the panel as parent, which deletes them;
        // the grid must therefore already be installed on the panel.
        grid->addWidget(label_, row, column);
        grid->addWidget(value_, row, column + 1);
    }
    // Five significant digits are what a report takes; the tooltip has the full value.
    // A figure that cannot be had says why in a word or two, greyed; its tooltip says more.
    void Show(const std::optional<double>& v, Missing why) {
        value_->setText(v ? QString::fromStdString(Strings::RealToStringForm(*v, 5, 0, 0, ' ')) : shortReason(why));
        value_->setEnabled(v.has_value());
        value_->setToolTip(v ? formula_ + QStringLiteral("\n= ") + shortestText(*v) : reason(why));
    }
    void ShowCount(std::int64_t count, Missing why) {
        // A count of 0 or less leaves the value blank and puts the reason in the tooltip: two
        // points give ν = 0, so nothing is shown for ν.
        value_->setText(count > 0 ? QString::number(count) : QString());
        value_->setToolTip(count > 0 ? formula_ : reason(why));
    }
    // Changes the text alone; the tooltip from the last ShowCount or Show stays.
    void ShowText(const QString& text) { value_->setText(text); }
    void Label(const QString& text) { label_->setText(text); }
    // A label with the formula it stands for.
    void Label(const QString& text, const QString& formula) {
        label_->setText(text);
        label_->setToolTip(formula);
        formula_ = formula;
    }
    // Room for the longest label it will have, so that a new label never widens the window.
    void ReserveLabel(const QString& longest) { label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(longest)); }

private:
    QLabel* label_;
    QLabel* value_;
    QString formula_;
};

// The figures of one panel, refreshed as the panel's own slot so that none outlives it.
class Panel : public QGroupBox {
public:
    explicit Panel(QWidget* parent)
        : QGroupBox(Tr::tr("How good is the fit"), parent),
          grid_(new QGridLayout(this)),
          n_(grid_, 0, 0, Tr::tr("Points N"), Tr::tr("The number of points")),
          nu_(grid_, 1, 0, Tr::tr("Degrees of freedom ν"), Tr::tr("ν = N − 2")),
          r2_(grid_, 2, 0, QStringLiteral("R² = K²"), Tr::tr("The square of the correlation coefficient K")),
          chi2_(grid_, 3, 0, Tr::tr("χ² with S0"), chi2WithS0()),
          chi2nu_(grid_, 4, 0, QStringLiteral("χ²/ν"), Tr::tr("χ²/ν: near 1 when S0 agrees with the scatter of the points")),
          q_(grid_, 5, 0, Tr::tr("Q = P(so large a χ²)"),
             Tr::tr("Q = Γ(ν/2, χ²/2)/Γ(ν/2), the probability of a χ² at least this large by chance. "
                            "Q near 0: S0 is too small, or a line does not fit; Q near 1: S0 is too large.")),
          s_(grid_, 0, 2, Tr::tr("Scatter s"), scatterFormula()),
          sa_(grid_, 1, 2, Tr::tr("SA from the scatter"),
              Tr::tr("SA with s in place of S0: s·√(1/Σ(x − x̄)²). The Points dialog's SA follows from S0.")),
          sb_(grid_, 2, 2, Tr::tr("SB from the scatter"),
              Tr::tr("SB with s in place of S0: s·√(Σx²/(N·Σ(x − x̄)²)). The Points dialog's SB follows from S0.")),
          fit_(new QLabel(this)),
          results_(new QLabel(this)),
          use_(new QPushButton(Tr::tr("Use s as S0"), this)),
          copy_(new QPushButton(Tr::tr("Copy Results"), this)) {
        results_->setObjectName(QStringLiteral("RoundedResults"));
        results_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        results_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        results_->setToolTip(Tr::tr("A and B rounded to their errors: the error keeps two significant digits when its "
                                            "first three are 100 to 354, one for 355 to 949, and 950 to 999 round up to 1000."));
        grid_->addWidget(results_, 6, 0, 1, 4);
        // The quantities worked out from the fit, typed as formulas of its parameters.
        auto* quantitiesLabel = new QLabel(Tr::tr("&Quantities:"), this);
        quantities_ = new QLineEdit(this);
        quantities_->setObjectName(QStringLiteral("Quantities"));
        quantities_->setPlaceholderText(Tr::tr("g = 4*pi^2/A vs 9.81 ± 0.01; tau = -1/k"));
        quantities_->setToolTip(Tr::tr("Quantities worked out from the fit's parameters (A, B; C, k or n of a law; a formula's own), "
                                       "each name = formula, separated by ;. After vs, the value it should have, with or without its error."));
        quantitiesLabel->setBuddy(quantities_);
        grid_->addWidget(quantitiesLabel, 7, 0);
        grid_->addWidget(quantities_, 7, 1, 1, 3);
        quantityMistake_ = new QLabel(this);
        quantityMistake_->setObjectName(QStringLiteral("QuantityMistake"));
        quantityMistake_->setStyleSheet(QStringLiteral("color: #b00020"));
        quantityMistake_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        quantityMistake_->hide();
        grid_->addWidget(quantityMistake_, 8, 0, 1, 4);
        connect(quantities_, &QLineEdit::textEdited, this, [this](const QString& text) {
            std::string mistake;
            const std::optional<std::vector<Quantity::Asked>> list = Quantity::ReadList(text.toStdString(), mistake);
            quantityMistake_->setText(list ? QString() : QString::fromStdString(mistake));
            quantityMistake_->setVisible(!list);
            if (!list) return;
            shownQuantities_ = text.toStdString();
            Undo::SetQuantities(*list);
        });
        fit_->setObjectName(QStringLiteral("FitKind"));
        fit_->setToolTip(Tr::tr("common S0: every y has the error S0. Weighted by σy: each point weighs 1/σy², S0 standing "
                                        "for a σy not given. Errors in x and y: York et al., Am. J. Phys. 72 (2004) 367."));
        grid_->addWidget(fit_, 5, 2, 1, 2);
        copy_->setObjectName(QStringLiteral("CopyResults"));
        grid_->addWidget(copy_, 4, 3, Qt::AlignRight);
        connect(copy_, &QPushButton::clicked, this, &CopyResults::Copy);
        for (Figure* f : {&sa_, &sb_}) f->ReserveLabel(Tr::tr("SA from the scatter (s = 8.888E-8)"));
        grid_->setHorizontalSpacing(8);
        grid_->setContentsMargins(6, 4, 6, 4);
        use_->setObjectName(QStringLiteral("UseScatterAsS0"));
        use_->setToolTip(Tr::tr("Sets S0 to the scatter s, so that χ²/ν becomes 1 (one step that Undo takes back)."));
        grid_->addWidget(use_, 3, 3, Qt::AlignRight);
        for (int column : {1, 3}) grid_->setColumnStretch(column, 1);
        connect(use_, &QPushButton::clicked, this, [this] {
            if (scatter_) Undo::SetS0Once(*scatter_);
        });
    }

    // After a refit, or new axis titles (the units of A and B), only: moving from point to point
    // changes nothing here.
    void Refresh() {
        const Document& document = Document::The();
        if (document.FitCount() == shownFit_ && document.GetTitles() == shownTitles_) return;
        shownFit_ = document.FitCount();
        shownTitles_ = document.GetTitles();
        const FitResult::Result& r = document.Current().fit;
        fit_->setText(Tr::tr("Fit: ") + ResultText::FitName(r) + (r.weights == FitResult::Weights::york && r.ok() ? Tr::tr(", %1 passes").arg(r.iterations) : QString()));
        // Errors that no column shows: S0 as a share of each y.
        if (const VellData::CommonError s0 = document.Current().S0(); s0.Share())
            fit_->setText(fit_->text() + Tr::tr(" (S0 = %1 % of |y|)").arg(QString::fromStdString(Strings::ShortestText(s0.percent))));
        n_.ShowCount(r.n, Missing::nothing);
        if (const std::int32_t total = Document::The().Current().points->mn; r.n < total) n_.ShowText(ResultText::Count(r, total));
        nu_.ShowCount(r.nu, Missing::fewPoints);
        // A formula's R² is the share of y's spread it accounts for; the line's is K².
        const bool formula = ResultText::IsFormula(r);
        if (formula) {
            fit_->setText(fit_->text() + (r.ok() ? Tr::tr(", converged in %1 steps").arg(r.iterations) : QString()));
            r2_.Label(QStringLiteral("R²"), Tr::tr("R² = 1 − RSS/Σ(y − ȳ)², the share of the spread of y the model accounts for"));
        } else if (r.model == FitLaw::Key(LineFit::Model::origin)) {
            // Through the origin, R² is of y about 0, not about its mean: no K².
            r2_.Label(QStringLiteral("R²"), Tr::tr("R² = 1 − RSS/Σy², the share of Σy² the line through the origin accounts for; not K²"));
        } else {
            r2_.Label(QStringLiteral("R² = K²"), Tr::tr("The square of the correlation coefficient K"));
        }
        r2_.Show(r.r2, r.whyNoR2);
        chi2_.Show(r.chi2, r.whyNoChi2);
        chi2nu_.Show(r.chi2nu, r.whyNoChi2);
        q_.Show(r.q, r.whyNoChi2);
        const Document::Series& series = document.Current();
        // The units are those of the coordinates the series is fitted in.
        const Document::Titles fitted = document.FittedTitles(document.CurrentIndex());
        results_->setText((ResultText::RoundedAB(r, ResultText::UnitsOf(r, fitted.x, fitted.y)) + ResultText::LawLines(r) +
                           ResultText::Quantities(series.quantities, r, fitted.x, fitted.y))
                              .join(QLatin1Char('\n')));
        // The field follows the series unless it holds what is typed there, read as the series has it.
        std::string mistake;
        const std::optional<std::vector<Quantity::Asked>> typed = Quantity::ReadList(shownQuantities_, mistake);
        if (!typed || *typed != series.quantities || !quantities_->hasFocus()) {
            shownQuantities_ = Quantity::WriteList(series.quantities);
            quantities_->setText(QString::fromStdString(shownQuantities_));
            quantityMistake_->hide();
        }
        if (r.weights != FitResult::Weights::common) {
            ShowScaled(r);
            return;
        }
        chi2_.Label(Tr::tr("χ² with S0"), chi2WithS0());
        s_.Show(r.s, r.whyNoScatter);
        const QString from = r.s ? QStringLiteral(" (s = %1)").arg(QString::fromStdString(Strings::RealToStringForm(*r.s, 4, 0, 0, ' '))) : QString();
        s_.Label(Tr::tr("Scatter s"), scatterFormula());
        sa_.Label(Tr::tr("SA from the scatter") + from);
        sb_.Label(Tr::tr("SB from the scatter") + from);
        sa_.Show(errorOf(r, "A", &FitResult::Parameter::scatter), r.whyNoScatter);
        sb_.Show(errorOf(r, "B", &FitResult::Parameter::scatter), r.whyNoScatter);
        scatter_ = r.s;
        use_->setEnabled(r.s.has_value() && *r.s > 0);
    }

private:
    // The figures of a fit of the points' own errors: the scatter column shows the errors
    // scaled to the scatter.
    void ShowScaled(const FitResult::Result& r) {
        const bool york = r.weights == FitResult::Weights::york;
        chi2_.Label(york ? Tr::tr("χ² (York's S)") : Tr::tr("χ² with σy"),
                    york ? Tr::tr("S = Σ(y − A·x − B)²/(σy² + A²·σx²)") : Tr::tr("χ² = Σ((y − A·x − B)/σy)²"));
        s_.Label(QStringLiteral("√(χ²/ν)"), Tr::tr("How many times the stated errors the scatter of the points is"));
        s_.Show(r.chi2nu ? std::optional<double>(std::sqrt(*r.chi2nu)) : std::nullopt, r.whyNoScatter);
        sa_.Label(Tr::tr("SA scaled by √(χ²/ν)"));
        sb_.Label(Tr::tr("SB scaled by √(χ²/ν)"));
        sa_.Show(errorOf(r, "A", &FitResult::Parameter::scaled), r.whyNoScatter);
        sb_.Show(errorOf(r, "B", &FitResult::Parameter::scaled), r.whyNoScatter);
        scatter_.reset();
        use_->setEnabled(false);
    }

    QGridLayout* grid_;
    Figure n_, nu_, r2_, chi2_, chi2nu_, q_, s_, sa_, sb_;
    QLabel* fit_;
    QLabel* results_;
    QLineEdit* quantities_;
    QLabel* quantityMistake_;
    std::string shownQuantities_;  // the field's text as last read or set
    QPushButton* use_;
    QPushButton* copy_;
    // The s that the button would set as S0; empty when the fit has none or uses the points' own
    // errors.
    std::optional<double> scatter_;
    // The fit count and the titles at the last refresh. With these starting values, a document
    // with a count of 0 and default titles counts as already shown.
    std::uint64_t shownFit_ = 0;
    Document::Titles shownTitles_;
};

}  // namespace

QWidget* Create(QWidget* parent) {
    auto* panel = new Panel(parent);
    // The callback may still be called after the panel is deleted, so it holds a QPointer, which
    // Qt then sets to null, and not the bare pointer.
    VellMain::OnUpdate([guard = QPointer<Panel>(panel)] {
        if (guard) guard->Refresh();
    });
    panel->Refresh();  // the fit made before the panel was
    return panel;
}

}  // namespace FitQualityPanel
