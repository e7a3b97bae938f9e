/*
 * Carries out three menu commands on what the fit takes. Each first commits the cell open in the
 * point table and stops if its text is refused, so no command runs over a half-typed number. The
 * changes go to the document through Undo; AskRange changes nothing itself and only returns the
 * range chosen, which fitRange then sets.
 */
#include "app/points/FitChoice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <cmath>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/points/PointTable.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/QtText.h"
#include "framework/Strings.h"

namespace FitChoice {

namespace {

// The texts of these windows, in the language they speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FitChoice)
};

// An end of the range as typed: a number, or nothing for an open end.
bool endOf(const QLineEdit& field, double open, double& v) {
    const QString text = field.text().trimmed();
    if (text.isEmpty()) {
        v = open;
        return true;
    }
    // A typed infinity is refused, so an open end comes only from an empty field.
    return Strings::TypedToReal(text.toStdString(), v) && std::isfinite(v);
}

// The way back from endOf: an end that is not finite shows as an empty field, which endOf reads as
// open again.
QString endText(double v) { return std::isfinite(v) ? shortestText(v) : QString(); }

void fitRange() {
    if (!PointTable::CommitEdit()) return;
    if (const auto range = AskRange(Host::MainWindow(), Document::The().Current().range)) Undo::SetRange(*range);
}

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Edit.LeaveOut", LeaveOut);
    HostMenus::AddCommand("Edit.BringBack", BringBack);
    HostMenus::AddCommand("Edit.FitRange", fitRange);
}

void LeaveOut() {
    if (PointTable::CommitEdit()) Undo::SetIn(PointTable::SelectedPositions(), false);
}

void BringBack() {
    if (PointTable::CommitEdit()) Undo::SetIn(PointTable::SelectedPositions(), true);
}

std::optional<VellData::FitRange> AskRange(QWidget* parent, const VellData::FitRange& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Tr::tr("Fit Range"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(Tr::tr("Fit the points whose x lies in this range. An end left empty is open.")));
    auto* from = new QLineEdit(endText(current.from));
    auto* to = new QLineEdit(endText(current.to));
    from->setObjectName(QStringLiteral("from"));
    to->setObjectName(QStringLiteral("to"));
    form->addRow(Tr::tr("&From x:"), from);
    form->addRow(Tr::tr("&To x:"), to);
    auto* why = new QLabel;
    why->setObjectName(QStringLiteral("why"));
    why->setStyleSheet(QStringLiteral("color: #d00000"));
    form->addRow(why);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* every = buttons->addButton(Tr::tr("&Every X"), QDialogButtonBox::ResetRole);
    every->setObjectName(QStringLiteral("every"));
    form->addRow(buttons);
    // Written only just before accept(), so after Cancel the function returns nullopt and this is
    // not looked at.
    VellData::FitRange chosen;
    QObject::connect(every, &QPushButton::clicked, &dialog, [&] {
        // What stands in the two fields is not read here, so this works even while one of them
        // holds text that is no number.
        chosen = {};
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        VellData::FitRange typed;
        // Each end has its own open value: From left empty and To holding 4 gives a range from
        // -kOpen to 4.
        if (!endOf(*from, -VellData::FitRange::kOpen, typed.from) || !endOf(*to, VellData::FitRange::kOpen, typed.to)) {
            why->setText(Tr::tr("An end is a number (write 3.9, exponent as 2.5E3), or empty."));
        } else if (typed.from > typed.to) {
            // Only a start above the end is refused: 5 to 3 comes here, while 3 to 3 is accepted.
            why->setText(Tr::tr("The range runs from the smaller x to the larger."));
        } else {
            chosen = typed;
            dialog.accept();
            return;
        }
        // Reached by both refusals; the dialog stays open with its message and the typed text.
        Dialog::Beep();
    });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return chosen;
}

}  // namespace FitChoice
