/*
 * Shows the document's series in a table and turns edits there into calls on the document. Control
 * goes in a circle: a selected row calls SetCurrent, a tick or a new name goes through Undo, and
 * the update hook calls refresh, which writes the rows anew from the document. Row i is series i
 * throughout, so a row number serves as the series' index. New, pasted and imported points meet in
 * Add, which checks the limit and fills in what a sheet lacks. The widgets are kept in pointers
 * that build sets once, at the first Open.
 */
#include "app/series/SeriesList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/files/Files.h"
#include "app/files/ReaderMessages.h"
#include "app/files/TableInPieces.h"
#include "app/points/PointsClipboard.h"
#include "framework/Messages.h"
#include "app/results/CompareText.h"
#include "app/results/ResultText.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "plot/SeriesStyle.h"

namespace SeriesList {

namespace {

// Free functions have no tr() of their own; this gives them one, with "Series" as the context
// under which translators find the texts.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Series)
};

// The order is that of the header labels in build, the first of them blank. kColumns comes last
// and so counts the columns: a new one goes before it and needs a label at the same place.
enum Column { kShown, kName, kN, kA, kB, kColumns };

// Null until build has run. The other three belong to this window as its children, and refresh
// uses them without a test of their own, so they have to be set before it first runs with a
// window.
QWidget* window = nullptr;
QTableWidget* list = nullptr;
QLabel* comparison = nullptr;
QPushButton* removeButton = nullptr;

Document& document() { return Document::The(); }

// The marker of a style as a character in its colour.
QString markerText(std::int32_t style) {
    // Indexed by the number of the marker, so the order here has to follow the values MarkerOf
    // gives, and a new marker needs a character here too.
    static const QString kMarks[] = {QStringLiteral("■"), QStringLiteral("●"), QStringLiteral("▲"), QStringLiteral("◆"), QStringLiteral("▼")};
    return kMarks[static_cast<int>(SeriesStyle::MarkerOf(style))];
}
QColor colourOf(std::int32_t style) {
    const Ports::Color c = SeriesStyle::Colour(style);
    // Red is in the lowest byte, then green, then blue: 0x0000FF gives QColor(255, 0, 0).
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The parameter of that name "0.395 ± 0.006" rounded, or a dash where there is none.
QString rounded(const FitResult::Result& r, const char* name) {
    const FitResult::Parameter* p = r.Find(name);
    if (!r.ok() || p == nullptr) return QStringLiteral("—");
    // With an empty name the text comes as " = 0.395 ± 0.006"; the first three characters, " = ",
    // are cut off to leave the value and its error. A change to that form in Rounded has to be
    // followed here.
    return ResultText::Rounded(QString(), p->value, p->shown).remove(0, 3);
}

// Writes the whole table from the document, whatever changed, so no caller has to say what did.
void refresh() {
    if (window == nullptr) return;
    const std::vector<Document::Series>& all = document().AllSeries();
    // Setting texts, ticks and the selected row would otherwise fire itemChanged and
    // currentCellChanged, whose handlers write to the document: a mere redraw would then make
    // undoable steps.
    const QSignalBlocker blocked(list);
    list->setRowCount(static_cast<int>(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Document::Series& s = all[i];
        const int row = static_cast<int>(i);
        auto item = [&](int column) {
            QTableWidgetItem* it = list->item(row, column);
            // A row just added has no items yet. They are made once, handed to the table, which
            // owns them, and filled again at later updates.
            if (it == nullptr) list->setItem(row, column, it = new QTableWidgetItem);
            return it;
        };
        QTableWidgetItem* shown = item(kShown);
        shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        shown->setCheckState(s.shown ? Qt::Checked : Qt::Unchecked);
        shown->setText(markerText(s.style));
        shown->setForeground(colourOf(s.style));
        shown->setToolTip(Tr::tr("Shown on the plot"));
        QTableWidgetItem* name = item(kName);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        name->setText(document().SeriesName(i));
        // These three come from the fit, so their flags leave out editing. A fit that failed, or a
        // law with no parameter called A or B, shows a dash in that column.
        for (auto [column, text] : {std::pair{kN, ResultText::Count(s.fit, s.points->mn)}, {kA, rounded(s.fit, "A")}, {kB, rounded(s.fit, "B")}}) {
            QTableWidgetItem* it = item(column);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            it->setText(text);
        }
    }
    // Follows a series made current elsewhere. The signals are still blocked here, so the
    // selection does not call SetCurrent back.
    list->selectRow(static_cast<int>(document().CurrentIndex()));
    const QStringList compared = CompareText::OfDocument();
    comparison->setText(compared.isEmpty() ? Tr::tr("Add a series to compare its line with this one.") : compared.join(QLatin1Char('\n')));
    removeButton->setEnabled(all.size() > 1);
}

// "Series 3" for the third, or the first such name no series has.
std::string newName() {
    const std::vector<Document::Series>& all = document().AllSeries();
    // Starts one above the number of series and goes up past names in use. With "Series 1" and
    // "Series 3" left, k starts at 3, which is taken, and the name is "Series 4"; the gap at 2 is
    // not filled. The loop ends because the series are finite in number.
    for (std::size_t k = all.size() + 1;; ++k) {
        const std::string name = Tr::tr("Series %1").arg(k).toStdString();
        if (std::none_of(all.begin(), all.end(), [&](const Document::Series& s) { return s.name == name; })) return name;
    }
}

void newSeries() {
    // A new series is fitted as the current one is, from one point (0, 0).
    PointsText::Sheet series;
    series.x = {0};
    series.y = {0};
    // Only the model is copied here; the name and S0 are left unset for Add to fill in.
    series.model = document().Current().request.model;
    Add(std::move(series));
}

// The clipboard's points as a new series, their errors with them as Paste Points takes them.
void pasteSeries() {
    if (std::optional<PointsText::Sheet> pasted = PointsClipboard::Read()) Add(std::move(*pasted));
}

// A file's points as new series, in the columns the program takes without asking, named after it.
void importSeries() {
    const QString file = Files::ChooseFile(Tr::tr("Import as New Series"));
    if (file.isEmpty()) return;
    QString error;
    std::optional<PointsText::Result> read = TableInPieces::Read(file, QFileInfo(file).fileName().toStdString(), error);
    // There are two ways to fail: no result at all, when the reason is in `error`, or a result
    // with errors of its own, which ReaderMessages puts in words.
    if (!read || !read->ok()) {
        Messages::Warn(Tr::tr("Import as New Series"), Tr::tr("The points in %1 could not be read; nothing was added.").arg(QFileInfo(file).fileName()),
                       read ? ReaderMessages::Errors(*read) : error);
        return;
    }
    // Only the last suffix is dropped: "run.2.txt" gives "run.2". A name found in the file goes
    // before this one, and unnamed sheets in `more` get theirs from Add.
    if (read->sheet.name.empty()) read->sheet.name = QFileInfo(file).completeBaseName().toStdString();
    Add(std::move(read->sheet));
}

void removeSeries() { Undo::RemoveSeries(document().CurrentIndex()); }

void build() {
    window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(4, 4, 4, 4);
    list = new QTableWidget(0, kColumns, window);
    list->setObjectName(QStringLiteral("SeriesList"));
    list->setHorizontalHeaderLabels({QString(), Tr::tr("Name"), QStringLiteral("N"), QStringLiteral("A ± SA"), QStringLiteral("B ± SB")});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the buttons instead of going from cell to cell.
    list->setTabKeyNavigation(false);
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    // The widths are measured from sample texts in the list's own font, so they hold at other font
    // sizes; the extra here leaves room for the tick box.
    list->setColumnWidth(kShown, list->fontMetrics().horizontalAdvance(QStringLiteral("■")) + 44);
    list->setColumnWidth(kName, list->fontMetrics().horizontalAdvance(QStringLiteral("Series 16 (hot)")) + 16);
    list->setColumnWidth(kN, list->fontMetrics().horizontalAdvance(QStringLiteral("1000 of 1000")) + 16);
    list->setColumnWidth(kA, list->fontMetrics().horizontalAdvance(QStringLiteral("(1.234 ± 0.012)·10⁻³")) + 16);
    layout->addWidget(list, 1);
    comparison = new QLabel(window);
    comparison->setWordWrap(true);
    comparison->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(comparison);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(Tr::tr("&New Series"), window);
    removeButton = new QPushButton(Tr::tr("&Remove Series"), window);
    buttons->addWidget(add);
    buttons->addWidget(removeButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    QObject::connect(add, &QPushButton::clicked, window, newSeries);
    QObject::connect(removeButton, &QPushButton::clicked, window, removeSeries);
    // The row is -1 when there is no current cell, and as an unsigned index that would be a huge
    // number.
    QObject::connect(list, &QTableWidget::currentCellChanged, list, [](int row) {
        if (row >= 0) document().SetCurrent(static_cast<std::size_t>(row));
    });
    // Comes for a change to any item, so the column decides what it means. Texts of N, A and B
    // cannot be edited and are passed over.
    QObject::connect(list, &QTableWidget::itemChanged, list, [](QTableWidgetItem* it) {
        const auto s = static_cast<std::size_t>(it->row());
        if (it->column() == kShown) Undo::SetSeriesShown(s, it->checkState() == Qt::Checked);
        else if (it->column() == kName) Undo::SetSeriesName(s, it->text().trimmed().toStdString());
    });
    // Registered once, as build runs once. The call after it fills the table at once, without
    // waiting for the next update.
    VellMain::OnUpdate(refresh);
    refresh();
    // Four series in view, the comparisons of three under them.
    list->setMinimumHeight(list->horizontalHeader()->sizeHint().height() + 4 * list->verticalHeader()->defaultSectionSize() + 4);
    window->resize(600, 300);
}

}  // namespace

bool Add(PointsText::Sheet series) {
    std::vector<PointsText::Sheet> all{std::move(series)};
    // The sheets in `more` become entries beside the first, which stays in front: a sheet with two
    // more gives three, added in that order. The first one's `more` is then emptied, so that they
    // are not carried along twice.
    std::move(all[0].more.begin(), all[0].more.end(), std::back_inserter(all));
    all[0].more.clear();
    // Counted before the first is added, so a sheet with more series than there is room for adds
    // none of them, not just those that fit.
    if (document().AllSeries().size() + all.size() > static_cast<std::size_t>(PointsText::kMostSeries)) {
        Messages::Warn(Tr::tr("New Series"), Tr::tr("A document holds at most %1 series; nothing was added.").arg(PointsText::kMostSeries));
        return false;
    }
    for (PointsText::Sheet& one : all) {
        // The name is sought inside the loop, against the series the document holds by then, not
        // against those it held at the start.
        if (one.name.empty()) one.name = newName();
        // The number and its percent flag are taken together, since one means little without the
        // other; a sheet with an S0 keeps its own flag.
        if (!one.s0) one.s0 = document().Current().request.s0, one.s0percent = document().Current().s0percent;
        Undo::AddSeries(std::move(one));
    }
    return true;
}

// Every series' residuals on the strip, or the current one's; asking for them shows the strip,
// which the report style has.
void toggleAllResiduals() {
    PointsText::Look look = document().GetLook();
    look.allResiduals = !look.allResiduals;
    // Turning them off leaves the strip and the report style as they are.
    if (look.allResiduals) look.report = look.residuals = true;
    Undo::SetLook(look);
}

void RegisterCommands() {
    HostMenus::AddCommand("Points.AllResiduals", toggleAllResiduals);
    HostMenus::AddCheck("Points.IsAllResiduals", [] { return document().GetLook().allResiduals; });
    HostMenus::AddCommand("Points.PasteSeries", pasteSeries);
    HostMenus::AddCommand("Points.ImportSeries", importSeries);
    HostMenus::AddCommand("Points.NewSeries", newSeries);
    HostMenus::AddCommand("Points.RemoveSeries", removeSeries);
    HostMenus::AddCommand("Points.SeriesList", Open);
}

void Open() {
    // Noted before build, which sets the window and would make the test false.
    const bool first = window == nullptr;
    if (first) build();
    // One window for the whole run: closing it only hides it.
    Host::OpenKeptToolWindow(window, QStringLiteral("Series"), first);
}

QWidget* Window() { return window; }

QTableWidget* List() { return list; }

}  // namespace SeriesList
