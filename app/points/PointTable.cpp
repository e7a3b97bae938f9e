#include "app/points/PointTable.h"

#include <QCoreApplication>
#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/results/FitQualityPanel.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "data/fit/FitLaw.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/QtText.h"
#include "framework/Strings.h"

namespace PointTable {

namespace {

// The texts of these windows, in the language they speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PointTable)
};

// The measured point; the point in the coordinates it is fitted in, where they are others; and
// the point against the fit.
enum Column { kNumber, kIn, kX, kY, kSy, kSx, kToX, kToY, kLine, kResidual, kScaled, kColumns };
constexpr double kOutlier = 3;  // residuals beyond this many σ are marked
constexpr std::int32_t kResidualDigits = 5;  // a residual's significant digits; its tooltip and copy have all
constexpr std::int32_t kLineDigits = 7;
constexpr int kLeastRows = 6;  // rows the table shows however tall the panel under it      // the line's value's, two more than its residual's
// A cell's number itself, for a cell too narrow for its text.
constexpr int kNumberRole = Qt::UserRole;

// Two errors are the same when both are the same number, or both none.
bool sameError(double a, double b) { return a == b || (!VellData::Given(a) && !VellData::Given(b)); }


bool isError(int column) { return column == kSy || column == kSx; }

// A cell's text as its value: a number for x and y; for an error a number never below 0, a
// share of `of`, the value it is the error of ("2%"), or nothing for none. False when the text
// is neither.
bool valueOf(int column, const QString& text, double of, double& v) {
    const QString trimmed = text.trimmed();
    if (isError(column) && trimmed.isEmpty()) {
        v = VellData::kNoError;
        return true;
    }
    const bool share = isError(column) && trimmed.endsWith(QLatin1Char('%'));
    if (!Strings::TypedToReal((share ? trimmed.chopped(1).trimmed() : text).toStdString(), v)) return false;
    if (share) v = v < 0 ? v : v / 100 * std::fabs(of);
    return !isError(column) || (std::isfinite(v) && v >= 0);
}

// A point against the fit: the point in the fit's coordinates, the fitted y at its x, its
// residual, and that residual in units of the error the fit gives the point, √(σy² + A²·σx²)
// with errors in x and y (σy its own, S0 standing in); a law's in its own coordinates, as χ²
// counts it. NaN where there is none; `taken` false where the fit cannot take the point at all
// (a law's logarithm of a y ≤ 0, a coordinate with no value there).
struct AgainstFit {
    double X, Y, fitted, residual, sigma, scaled;
    bool taken = true;
};
AgainstFit againstFit(const VellData::Point& q) {
    const Document::Series& series = Document::The().Current();
    const LineFit::Result& fit = series.result;
    // The point in the coordinates the series is fitted in, its errors carried there.
    const double nan = std::nan("");
    double px = q.x, py = q.y, psy = VellData::Given(q.sy) ? q.sy : series.S0().At(q.y), psx = q.sx;
    if (const auto& to = series.Transformed(); to && !to->Point(q.x, q.y, psy, q.sx, px, py, psy, psx)) return {nan, nan, nan, nan, nan, nan, false};
    // The fitted curve, of whatever model: none without a fit.
    const double fitted = series.fit.curve ? series.fit.curve(px) : nan;
    double x = px, y = py, sY = psy, sX = psx;
    if (FitLaw::Linearised(fit.model) && !FitLaw::Carried(fit.model, px, py, psy, psx, x, y, sY, sX)) return {px, py, fitted, py - fitted, nan, nan, false};
    const bool york = VellData::Given(sX) && fit.kind == LineFit::Kind::york;
    const double sigma = york ? std::sqrt(sY * sY + fit.a * fit.a * sX * sX) : sY;
    return {px, py, fitted, py - fitted, sigma, sigma != 0 ? (y - (fit.a * x + fit.b)) / sigma : nan};
}

// The points as rows. The list is read through `index_`, rebuilt when its shape changes, so a
// cell costs one array look-up however long the list is.
class PointModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(index_.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const names[] = {"№", "", "X", "Y", "σy", "σx"};
        if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
        if (section == kIn && role == Qt::ToolTipRole) return Tr::tr("Ticked: the point is in the fit. Space ticks or clears the selected rows.");
        if (role != Qt::DisplayRole) return {};
        if (section == kIn) return Tr::tr("in fit");
        if (section == kToX || section == kToY) {
            const Document& d = Document::The();
            return QString::fromStdString(Coordinates::Title(d.Current().coordinates, section == kToY, d.GetTitles().x, d.GetTitles().y));
        }
        // The fitted law's formula, the line's as it always was.
        const QString formula = QString::fromUtf8(FitLaw::Formula(Document::The().Current().result.model));
        if (section == kLine) return formula;
        if (section == kResidual) return QStringLiteral("Y − (%1)").arg(formula);
        if (section == kScaled) return QStringLiteral("(Y − (%1))/%2").arg(formula, Document::The().Points().AnyErrors() ? QStringLiteral("σ") : QStringLiteral("S0"));
        return QString::fromUtf8(names[section]);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == kIn) f |= Qt::ItemIsUserCheckable;
        if (index.column() == kX || index.column() == kY || isError(index.column())) f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(index_.size())) return {};
        const VellData::Point& q = *index_[static_cast<std::size_t>(index.row())];
        const int column = index.column();
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        const LineFit::Result& line = Document::The().Current().result;
        const bool fitted = std::isfinite(line.a) && std::isfinite(line.b);
        const AgainstFit against = againstFit(q);
        const bool outlier = fitted && std::fabs(against.scaled) > kOutlier;
        const VellData::FitRange& range = Document::The().Current().range;
        const bool inRange = range.Holds(q.x);
        if (column == kIn && role == Qt::CheckStateRole) return q.in ? Qt::Checked : Qt::Unchecked;
        if (column == kIn && role == Qt::ToolTipRole) {
            if (q.fresh) return Tr::tr("Just added: in the fit once its X or Y is typed");
            if (!inRange) return Tr::tr("Outside the fit's x range");
            if (q.in && !against.taken) return Tr::tr("The fit cannot take this point (the logarithm of a y or x not above 0, a coordinate with no value there): it is left out");
            return {};
        }
        // A point out of the fit is grey, as on the plot; so is one the fit cannot take.
        if (role == Qt::ForegroundRole && !(q.in && inRange && against.taken)) return QVariant(QBrush(Qt::gray));
        if (role == Qt::ForegroundRole) return outlier && column >= kResidual ? QVariant(QBrush(Qt::red)) : QVariant();
        const QVariant number = numberIn(column, q, against, fitted);
        if (role == kNumberRole) return number;
        if (role == Qt::ToolTipRole) {
            // The number whole, however few digits the cell shows, and whether it is a likely outlier.
            QString tip = number.isValid() ? shortestText(number.toDouble()) : QString();
            if (outlier && column >= kResidual)
                tip += QStringLiteral("\n") + Tr::tr("More than 3·%1 (%2) from the line: a likely outlier")
                                                 .arg(Document::The().Points().AnyErrors() ? QStringLiteral("σ") : QStringLiteral("S0"),
                                                      shortestText(kOutlier * against.sigma));
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        if (role == Qt::DisplayRole && column >= kResidual && number.isValid())
            return QString::fromStdString(Strings::RealToStringForm(number.toDouble(), kResidualDigits, 0, 0, ' '));
        if (role == Qt::DisplayRole && column == kLine && number.isValid())
            return QString::fromStdString(Strings::RealToStringForm(number.toDouble(), kLineDigits, 0, 0, ' '));
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        switch (column) {
            case kNumber: return index.row() + 1;
            case kIn: return q.in && !inRange ? Tr::tr("outside") : q.in && !against.taken ? Tr::tr("not taken") : QString();
            case kX: return shortestText(q.x);
            case kY: return shortestText(q.y);
            case kSy: return VellData::Given(q.sy) ? shortestText(q.sy) : QString();
            case kSx: return VellData::Given(q.sx) ? shortestText(q.sx) : QString();
            case kToX: return std::isfinite(against.X) ? shortestText(against.X) : QString();
            case kToY: return std::isfinite(against.Y) ? shortestText(against.Y) : QString();
            case kLine: return fitted && std::isfinite(against.fitted) ? shortestText(against.fitted) : QString();
            case kResidual: return fitted && std::isfinite(against.residual) ? shortestText(against.residual) : QString();
            case kScaled: return fitted && std::isfinite(against.scaled) ? shortestText(against.scaled) : QString();
        }
        return {};
    }

    // The number a cell shows, none for the others.
    static QVariant numberIn(int column, const VellData::Point& q, const AgainstFit& against, bool fitted) {
        const double v = column == kX ? q.x : column == kY ? q.y : column == kSy ? q.sy : column == kSx ? q.sx
                       : column == kToX ? against.X : column == kToY ? against.Y : !fitted ? VellData::kNoError : column == kLine ? against.fitted : column == kResidual ? against.residual
                       : column == kScaled ? against.scaled : VellData::kNoError;
        return std::isfinite(v) ? QVariant(v) : QVariant();
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (index.column() == kIn && role == Qt::CheckStateRole) {
            Undo::SetIn({index.row() + 1}, value.toInt() == Qt::Checked);
            return true;
        }
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
        const VellData::Point& q = *index_[static_cast<std::size_t>(index.row())];
        double v = 0;
        if (!valueOf(index.column(), value.toString(), index.column() == kSx ? q.x : q.y, v)) {
            Dialog::Beep();
            return false;
        }
        if (isError(index.column())) {
            const double sy = index.column() == kSy ? v : q.sy, sx = index.column() == kSx ? v : q.sx;
            if (!sameError(sy, q.sy) || !sameError(sx, q.sx)) Undo::SetErrors(index.row() + 1, sy, sx);
            return true;
        }
        const double x = index.column() == kX ? v : q.x, y = index.column() == kY ? v : q.y;
        // As in the dialog's fields, a value equal to the present one changes nothing.
        if (x == q.x && y == q.y) return true;
        Undo::SetPointOnce(index.row() + 1, x, y);
        return true;
    }

    // Follows the current series' list: rows again when points came or went or another series
    // became current, fresh cells otherwise.
    void Follow() {
        const VellData::Data& d = Document::The().Points();
        if (d.Shape() != shape_ || static_cast<std::int32_t>(index_.size()) != d.mn || list_ != Document::The().Current().points) {
            // Held, so that no other list takes its place in memory and passes for it.
            list_ = Document::The().Current().points;
            beginResetModel();
            index_.assign(static_cast<std::size_t>(d.mn), nullptr);
            std::size_t i = index_.size();
            for (const VellData::Point* q = d.fp->next; q != nullptr && i > 0; q = q->next) index_[--i] = q;
            shape_ = d.Shape();
            endResetModel();
        } else if (!index_.empty()) {
            emit dataChanged(index(0, 0), index(static_cast<int>(index_.size()) - 1, kColumns - 1));
        }
        if (const bool errors = d.AnyErrors(); errors != errors_) {
            errors_ = errors;
            emit headerDataChanged(Qt::Horizontal, kScaled, kScaled);
        }
        if (const QString coordinates = headerData(kToX, Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char('\n') +
                                        headerData(kToY, Qt::Horizontal, Qt::DisplayRole).toString();
            coordinates != coordinates_) {
            coordinates_ = coordinates;
            emit headerDataChanged(Qt::Horizontal, kToX, kToY);
        }
    }

private:
    std::vector<const VellData::Point*> index_;
    std::shared_ptr<const VellData::Data> list_;
    std::uint64_t shape_ = std::numeric_limits<std::uint64_t>::max();
    bool errors_ = false;  // some point has an error of its own: residuals are in σ
    QString coordinates_;  // the headings of the fit's coordinates
};

// Editing a cell: Enter commits and moves down a row, Escape cancels; a text that is not a
// number is refused with the beep and the editor stays open, marked.
class CellEditor : public QStyledItemDelegate {
public:
    explicit CellEditor(QTableView* table) : QStyledItemDelegate(table), table_(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor->setFrame(false);
        editor_ = editor;
        return editor;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (editor == editor_) editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Commits the open editor's number and closes it; false, with the editor marked and
    // focused, when its text is not a number.
    bool Commit() {
        if (editor_ == nullptr) return true;
        double v = 0;
        const int column = table_->currentIndex().column();
        if (!valueOf(column, editor_->text(), 1, v)) {
            Dialog::Beep();
            editor_->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
            editor_->setToolTip(isError(column) ? Tr::tr("an error is a number from 0 up or a share of the value (2%), or empty for none")
                                                : Tr::tr("not a number (write 3.9, exponent as 2.5E3)"));
            editor_->setFocus();
            return false;
        }
        QLineEdit* editor = editor_;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const QModelIndex at = table_->currentIndex();
                if (Commit()) {
                    const QModelIndex below = at.siblingAtRow(at.row() + 1);
                    if (below.isValid()) table_->setCurrentIndex(below);
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // A number too wide for its cell is shown with fewer significant digits (fittingNumber);
    // its tooltip has it whole.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant number = index.data(kNumberRole);
        if (!number.isValid()) return;
        const int room = option->rect.width() - 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
        option->text = fittingNumber(number.toDouble(), option->text, option->fontMetrics, room);
    }

private:
    QTableView* table_;
    mutable QPointer<QLineEdit> editor_;  // the editor open now, if any: set when made, cleared when closed
};

// Delete removes the selected rows, or on an error's cell empties it; Insert adds a point
// after the current one; Space leaves the selected rows out of the fit or brings them back.
class Table : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (state() != QAbstractItemView::EditingState) {
            if (event->key() == Qt::Key_Delete && isError(currentIndex().column())) {
                model()->setData(currentIndex(), QString(), Qt::EditRole);
                return;
            }
            if (event->key() == Qt::Key_Delete) {
                Undo::RemovePoints(SelectedPositions());
                return;
            }
            if (event->key() == Qt::Key_Insert) {
                VellMain::AddPoint();
                return;
            }
            if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
                Undo::ToggleIn(SelectedPositions());
                return;
            }
        }
        QTableView::keyPressEvent(event);
    }

    // Ctrl with a key that moves (Ctrl+Home, Ctrl+End) selects the row it moves to, as the key
    // alone does: the current point and the rows Delete removes are always the same.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override {
        if (event != nullptr && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            static constexpr int kMoves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
            const bool moves = std::find(std::begin(kMoves), std::end(kMoves), key->key()) != std::end(kMoves);
            if (moves && (key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::ShiftModifier))
                return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        }
        return QTableView::selectionCommand(index, event);
    }
};

// The window lives as long as the main window that it belongs to; afterwards these are null.
QPointer<QWidget> window;
QPointer<Table> table;
QPointer<PointModel> model;
QPointer<CellEditor> cellEditor;
bool following = false;  // the table is being brought in step; its own signals are echoes

// The list changed or the current point moved: the table follows.
void follow() {
    if (model == nullptr || table == nullptr) return;
    const QScopedValueRollback<bool> echo(following, true);
    model->Follow();
    // The coordinates the points are fitted in beside the measured ones, where they are others.
    const Coordinates::Asked& coordinates = Document::The().Current().coordinates;
    table->setColumnHidden(kToX, coordinates.x.empty());
    table->setColumnHidden(kToY, coordinates.y.empty());
    const int row = VellMain::out.n - 1;
    if (table->currentIndex().row() != row) {
        const QModelIndex at = model->index(row, std::max(table->currentIndex().column(), 0));
        table->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->scrollTo(at);
    }
}

void build() {
    window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(4, 4, 4, 4);
    model = new PointModel(window);
    table = new Table(window);
    table->setObjectName(QStringLiteral("PointTable"));
    table->setModel(model);
    cellEditor = new CellEditor(table);
    table->setItemDelegate(cellEditor);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab goes on to the panel's buttons, as in any window; the arrows move from cell to cell.
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the longest number text, "-1.333333333333333E-17".
    const int numberWidth = table->fontMetrics().horizontalAdvance(QStringLiteral("-1.333333333333333E-17")) + 16;
    table->setColumnWidth(kNumber, table->fontMetrics().horizontalAdvance(QStringLiteral("1000000")) + 16);
    // Room for its heading too, longer than the column's words in some languages.
    table->setColumnWidth(kIn, std::max(std::max(table->fontMetrics().horizontalAdvance(Tr::tr("outside")), table->fontMetrics().horizontalAdvance(Tr::tr("not taken"))) + 40,
                                        table->horizontalHeader()->fontMetrics().horizontalAdvance(Tr::tr("in fit")) + 16));
    for (int c = kX; c < kColumns; ++c) table->setColumnWidth(c, numberWidth);
    // Errors are mostly typed with a digit or two; a file's may carry a dozen.
    for (int c : {kSy, kSx}) table->setColumnWidth(c, table->fontMetrics().horizontalAdvance(QStringLiteral("3.464101615E-8")) + 16);
    // Residuals show five digits, the line's value seven.
    for (int c : {kResidual, kScaled}) table->setColumnWidth(c, table->fontMetrics().horizontalAdvance(QStringLiteral("-1.2346E-17")) + 16);
    table->setColumnWidth(kLine, table->fontMetrics().horizontalAdvance(QStringLiteral("-1.234568E-17")) + 16);
    // The panel under the table scrolls rather than squeeze the rows to a few: the table keeps
    // the room, and the divider moves either way.
    auto* split = new QSplitter(Qt::Vertical, window);
    split->setChildrenCollapsible(false);
    split->addWidget(table);
    auto* panel = new QScrollArea(split);
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setWidget(FitQualityPanel::Create(panel));
    // Its rows scroll, never its columns: the window is as wide as the panel and its scroll bar.
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setMinimumWidth(panel->widget()->minimumSizeHint().width() + panel->verticalScrollBar()->sizeHint().width());
    split->addWidget(panel);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * kLeastRows + table->horizontalHeader()->sizeHint().height());
    layout->addWidget(split, 1);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, table, [](const QModelIndex& now) {
        if (!following && now.isValid()) VellMain::GoTo(now.row() + 1);
    });
    VellMain::OnUpdate(follow);
    follow();
    window->resize(numberWidth * 4, 260);
}

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("PointTable.Open", Open); }

void Open() {
    const bool first = window == nullptr;
    if (first) build();
    // One window for the whole run: closing it only hides it.
    Host::OpenKeptToolWindow(window, QStringLiteral("Point Table"), first);
}

QWidget* Window() { return window; }

QTableView* Table() { return table; }

bool CommitEdit() { return cellEditor == nullptr || cellEditor->Commit(); }

Texts AllTexts(bool whole) {
    PointModel all;
    all.Follow();
    const VellData::Data& d = Document::The().Points();
    const Coordinates::Asked& coordinates = Document::The().Current().coordinates;
    std::vector<int> shown;
    for (int c = kNumber; c < kColumns; ++c) {
        if ((c == kSy && d.WithSy() == 0) || (c == kSx && d.WithSx() == 0) || (c == kToX && coordinates.x.empty()) || (c == kToY && coordinates.y.empty())) continue;
        shown.push_back(c);
    }
    Texts texts;
    for (const int c : shown) texts.headings << all.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; r < all.rowCount({}); ++r) {
        QStringList row;
        for (const int c : shown) {
            const QModelIndex at = all.index(r, c);
            const QVariant number = all.data(at, kNumberRole);
            QString text = whole && number.isValid() ? shortestText(number.toDouble()) : all.data(at, Qt::DisplayRole).toString();
            const bool in = all.data(at, Qt::CheckStateRole).toInt() == Qt::Checked;
            if (c == kIn) text = whole ? QString::number(in ? 1 : 0) : (in ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + text;
            row << text.trimmed();
        }
        texts.rows.push_back(std::move(row));
    }
    return texts;
}

std::vector<std::int32_t> SelectedPositions() {
    std::vector<std::int32_t> positions;
    if (table != nullptr)
        for (const QModelIndex& row : table->selectionModel()->selectedRows()) positions.push_back(row.row() + 1);
    if (positions.empty()) positions.push_back(VellMain::out.n);
    std::sort(positions.begin(), positions.end());
    return positions;
}

}  // namespace PointTable
