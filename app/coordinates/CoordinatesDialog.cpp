/*
 * Runs a modal dialog that edits the X and Y formulas of the current series, and registers it as a
 * menu command with a tick. The two fields are read afresh for each check and again on acceptance,
 * so what is stored is what was last checked. Nothing reaches the document before OK, and then it
 * goes through Undo.
 */
#include "app/coordinates/CoordinatesDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace CoordinatesDialog {

namespace {

// Gives the free functions here a tr() with the translation context "Coordinates", as they belong
// to no QObject class that would supply one.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Coordinates)
};

Document& document() { return Document::The(); }

}  // namespace

void RegisterCommands() {
    HostMenus::AddCommand("Fit.Coordinates", Ask);
    // The current series is looked up at each call, so the tick follows a switch to another
    // series.
    HostMenus::AddCheck("Fit.IsCoordinates", [] { return document().Current().coordinates.Any(); });
}

void Ask() {
    QDialog dialog(Host::MainWindow());
    dialog.setObjectName(QStringLiteral("CoordinatesDialog"));
    dialog.setWindowTitle(Tr::tr("Coordinates"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* about = new QLabel(Tr::tr("Fit and draw the points in coordinates worked out from the measured x and y, their errors carried: "
                                    "Y = y^2 for T² against L, X = 1/x, Y = ln(y). Empty: as measured. The points stay as measured."),
                             &dialog);
    about->setWordWrap(true);
    layout->addWidget(about);
    auto* form = new QFormLayout;
    const Coordinates::Asked now = document().Current().coordinates;
    auto* x = new QLineEdit(QString::fromStdString(now.x), &dialog);
    auto* y = new QLineEdit(QString::fromStdString(now.y), &dialog);
    x->setObjectName(QStringLiteral("CoordinateX"));
    y->setObjectName(QStringLiteral("CoordinateY"));
    x->setPlaceholderText(QStringLiteral("x"));
    y->setPlaceholderText(QStringLiteral("y"));
    form->addRow(Tr::tr("&X ="), x);
    form->addRow(Tr::tr("&Y ="), y);
    layout->addLayout(form);
    auto* said = new QLabel(&dialog);
    said->setObjectName(QStringLiteral("CoordinatesSaid"));
    said->setWordWrap(true);
    layout->addWidget(said);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* measured = buttons->addButton(Tr::tr("&As Measured"), QDialogButtonBox::ResetRole);
    layout->addWidget(buttons);
    // Trimmed, so a field of spaces alone counts as empty, that is, as measured.
    auto asked = [&] { return Coordinates::Asked{x->text().trimmed().toStdString(), y->text().trimmed().toStdString()}; };
    // What the axes will be, or what is wrong; OK only for coordinates that read.
    auto check = [&] {
        std::string mistake;
        const bool reads = Coordinates::Transform::Of(asked(), mistake).has_value();
        const Document::Titles& titles = document().GetTitles();
        // The flag picks the axis: true gives the Y title, false the X title.
        said->setText(reads ? Tr::tr("The plot: %1 against %2.")
                                  .arg(QString::fromStdString(Coordinates::Title(asked(), true, titles.x, titles.y)),
                                       QString::fromStdString(Coordinates::Title(asked(), false, titles.x, titles.y)))
                            : QString::fromStdString(mistake));
        buttons->button(QDialogButtonBox::Ok)->setEnabled(reads);
    };
    QObject::connect(x, &QLineEdit::textChanged, &dialog, check);
    QObject::connect(y, &QLineEdit::textChanged, &dialog, check);
    // Clearing a field that held text fires textChanged, so the check runs again by itself. The
    // reset role neither accepts nor closes the dialog.
    QObject::connect(measured, &QPushButton::clicked, &dialog, [&] {
        x->clear();
        y->clear();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The fields got their text before the signals were connected, so the first message and the
    // state of OK are set by this call.
    check();
    (now.y.empty() && !now.x.empty() ? x : y)->setFocus();
    if (dialog.exec() == QDialog::Accepted) Undo::SetCoordinates(asked());
}

}  // namespace CoordinatesDialog
