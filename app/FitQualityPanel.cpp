/*
 * Shows the figures that judge the fit and lets the user take the scatter s as S0. On each update
 * from VellMain, Refresh computes all figures anew from the last fit, the points and S0, and hands
 * each to its Figure with the reason to show should it be missing. The button goes the other way,
 * changing S0 through the undo history. Between refreshes the panel keeps just the scatter, for
 * the button to use.
 */
#include "app/FitQualityPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "app/Undo.h"
#include "app/VellMain.h"
#include "data/FitQuality.h"
#include "framework/Strings.h"

namespace FitQualityPanel {

namespace {

using FitQuality::Missing;

// Formatted with the same arguments as the text output of --fit, so a figure reads alike in both
// places.
QString numberText(double v) { return QString::fromStdString(Strings::RealToStringForm(v, 16, 0, 0, ' ')); }

QString reason(Missing why) {
    switch (why) {
        case Missing::noFit: return QStringLiteral("No fit: the x values do not spread.");
        case Missing::fewPoints: return QStringLiteral("Needs more than two points: ν = N − 2 must be above 0.");
        case Missing::noS0: return QStringLiteral("Needs S0 above 0.");
        case Missing::nothing: break;
    }
    // An empty text leaves the label without a tool tip.
    return {};
}

// One figure: its label, and its value or the reason it has none. The labels belong to the
// panel's layout.
class Figure {
public:
    // The labels are made without a parent; adding them to a grid already set on the panel makes
    // them its children, and they are deleted with it. The grid must therefore exist before a
    // Figure does.
    Figure(QGridLayout* grid, int row, int column, const QString& label, const QString& formula)
        : label_(new QLabel(label)), value_(new QLabel), formula_(formula) {
        value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a long number is kept from the start, so that the columns do not shift as the
        // values change.
        value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QStringLiteral("-1.333333333333333E-17")) + 8);
        label_->setToolTip(formula);
        grid->addWidget(label_, row, column);
        grid->addWidget(value_, row, column + 1);
    }
    // A missing value blanks the text and explains itself in the tool tip; once there is a value
    // again, the formula returns.
    void Show(const std::optional<double>& v, Missing why) {
        value_->setText(v ? numberText(*v) : QString());
        value_->setToolTip(v ? formula_ : reason(why));
    }
    // A count of 0 or less is treated as missing: two points leave ν = 0, so the field is blank
    // and its tip asks for more points.
    void ShowCount(std::int64_t count, Missing why) {
        value_->setText(count > 0 ? QString::number(count) : QString());
        value_->setToolTip(count > 0 ? formula_ : reason(why));
    }
    void Label(const QString& text) { label_->setText(text); }

private:
    QLabel* label_;
    QLabel* value_;
    QString formula_;
};

// The figures of one panel, refreshed as the panel's own slot so that none outlives it.
class Panel : public QGroupBox {
public:
    explicit Panel(QWidget* parent)
        : QGroupBox(QStringLiteral("How good is the fit"), parent),
          grid_(new QGridLayout(this)),
          n_(grid_, 0, 0, QStringLiteral("Points N"), QStringLiteral("The number of points")),
          nu_(grid_, 1, 0, QStringLiteral("Degrees of freedom ν"), QStringLiteral("ν = N − 2")),
          r2_(grid_, 2, 0, QStringLiteral("R² = K²"), QStringLiteral("The square of the correlation coefficient K")),
          chi2_(grid_, 0, 2, QStringLiteral("χ² with S0"), QStringLiteral("χ² = Σ((y − A·x − B)/S0)²")),
          chi2nu_(grid_, 1, 2, QStringLiteral("χ²/ν"), QStringLiteral("χ²/ν: near 1 when S0 agrees with the scatter of the points")),
          q_(grid_, 2, 2, QStringLiteral("Q, chance of so large a χ²"),
             QStringLiteral("Q = Γ(ν/2, χ²/2)/Γ(ν/2), the probability of a χ² at least this large by chance. "
                            "Q near 0: S0 is too small, or a line does not fit; Q near 1: S0 is too large.")),
          s_(grid_, 0, 4, QStringLiteral("Scatter s"), QStringLiteral("s = √(Σ(y − A·x − B)²/ν), the scatter of the points about the line")),
          sa_(grid_, 1, 4, QStringLiteral("SA from the scatter"),
              QStringLiteral("SA with s in place of S0: s·√(1/Σ(x − x̄)²). The Points dialog's SA follows from S0.")),
          sb_(grid_, 2, 4, QStringLiteral("SB from the scatter"),
              QStringLiteral("SB with s in place of S0: s·√(Σx²/(N·Σ(x − x̄)²)). The Points dialog's SB follows from S0.")),
          use_(new QPushButton(QStringLiteral("Use s as S0"), this)) {
        use_->setObjectName(QStringLiteral("UseScatterAsS0"));
        use_->setToolTip(QStringLiteral("Sets S0 to the scatter s, so that χ²/ν becomes 1 (one step that Undo takes back)."));
        grid_->addWidget(use_, 3, 4, 1, 2, Qt::AlignRight);
        // Labels start at columns 0, 2 and 4, so the values stand in 1, 3 and 5 and share the
        // spare width.
        for (int column : {1, 3, 5}) grid_->setColumnStretch(column, 1);
        // By the formulas shown, χ²/ν = (s/S0)²: with s = 0.2 and S0 = 0.1 it is 4, and taking s
        // as S0 brings it to 1.
        connect(use_, &QPushButton::clicked, this, [this] {
            if (scatter_) Undo::SetS0Once(*scatter_);
        });
    }

    void Refresh() {
        const FitQuality::Quality f = FitQuality::Of(VellMain::LastFit(), VellMain::List(), VellMain::out.s0);
        n_.ShowCount(f.n, Missing::nothing);
        nu_.ShowCount(f.nu, Missing::fewPoints);
        r2_.Show(f.r2, f.whyNoR2);
        chi2_.Show(f.chi2, f.whyNoChi2);
        chi2nu_.Show(f.chi2nu, f.whyNoChi2);
        q_.Show(f.q, f.whyNoChi2);
        s_.Show(f.s, f.whyNoScatter);
        // The value of s joins the two labels while it exists; without it they fall back to the
        // plain text, so no old number stays behind.
        const QString from = f.s ? QStringLiteral(" (s = %1)").arg(numberText(*f.s)) : QString();
        sa_.Label(QStringLiteral("SA from the scatter") + from);
        sb_.Label(QStringLiteral("SB from the scatter") + from);
        sa_.Show(f.saScatter, f.whyNoScatter);
        sb_.Show(f.sbScatter, f.whyNoScatter);
        scatter_ = f.s;
        // Points exactly on the line give s = 0, which is no use as S0 because χ² divides by it.
        use_->setEnabled(f.s.has_value() && *f.s > 0);
    }

private:
    // Declared before the figures because members are built in this order and each Figure adds
    // itself to the grid.
    QGridLayout* grid_;
    Figure n_, nu_, r2_, chi2_, chi2nu_, q_, s_, sa_, sb_;
    QPushButton* use_;
    std::optional<double> scatter_;
};

}  // namespace

QWidget* Create(QWidget* parent) {
    auto* panel = new Panel(parent);
    // The callback may be called after the panel is gone; the QPointer is null by then, and the
    // call does nothing.
    VellMain::OnUpdate([guard = QPointer<Panel>(panel)] {
        if (guard) guard->Refresh();
    });
    return panel;
}

}  // namespace FitQualityPanel
