#include "app/export/ExportDialog.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include "data/text/Sheet.h"

namespace ExportDialog {

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ExportDialog)
};

QString filters() { return Tr::tr("PNG image, 300 dpi (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"); }

// The widths a journal's or a report's page takes; the figure's own when it is another.
QComboBox* widths(std::int32_t current, bool report) {
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("width"));
    const std::pair<std::int32_t, QString> usual[] = {
        {80, Tr::tr("%1 mm, one column")}, {120, Tr::tr("%1 mm")}, {150, Tr::tr("%1 mm")}, {170, Tr::tr("%1 mm, two columns")}};
    for (const auto& [mm, text] : usual) box->addItem(text.arg(mm), mm);
    if (box->findData(current) < 0) box->addItem(Tr::tr("%1 mm").arg(current), current);
    box->setCurrentIndex(box->findData(report ? current : 150));
    box->setEnabled(report);
    box->setToolTip(report ? Tr::tr("The figure's width on paper; its text grows from 8 to 10 points with it")
                           : Tr::tr("The classic plot is 150 mm wide; the report style (Plot Options) takes other widths"));
    return box;
}

}  // namespace

QString Ask(QWidget* parent, const QString& proposed, const PointsText::Look& look, std::int32_t& widthMm) {
    QFileDialog dialog(parent, Tr::tr("Export Plot"), proposed, filters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog, which takes a row of our own: the platform's has no room for one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QComboBox* width = widths(look.widthMm, look.report);
    auto* label = new QLabel(Tr::tr("&Width:"));
    label->setBuddy(width);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(width, row, 1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    widthMm = look.report ? width->currentData().toInt() : look.widthMm;
    QString file = dialog.selectedFiles().front();
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + dialog.selectedNameFilter().section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0);
    return file;
}

}  // namespace ExportDialog
