/*
 * Shows a text file as a table of its first lines and lets the user say how to read points from
 * it. Ask builds the dialog, which sniffs nothing at first but takes the format it is given, reads
 * the text into a block and fills its choosers from that. A new choice of columns takes points
 * from the same block, while a change of separator, decimal mark, encoding or first line finds the
 * format again and builds a new block. The labels, colours and counts are then redrawn from what
 * the block last took, and accepting returns that with any ticked series.
 */
#include "app/files/ImportPreview.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "app/files/ReaderMessages.h"
#include "app/files/TableFindings.h"
#include "data/text/TableBlock.h"
#include "data/text/TableSniffer.h"
#include "data/text/TextLines.h"

namespace ImportPreview {

namespace {

// The texts of these windows, in the language they speak.
struct Tr {
    // Gives the struct a static tr() whose context is "ImportPreview", the same one separatorName
    // spells out by hand.
    Q_DECLARE_TR_FUNCTIONS(ImportPreview)
};

// Lines shown: the block's first lines and everything above them, within reason.
constexpr std::size_t kLinesAfterStart = 40;
constexpr std::size_t kMostLinesShown = 300;
constexpr int kMostColumnsShown = 256;
// A column is as wide as its texts up to this many digits; a longer text (a comment, a banner) elides.
constexpr int kWidestColumnDigits = 24;

// The context named outright: the translation tools lose it in a switch on characters.
QString separatorName(char separator) {
    switch (separator) {
        case '\t': return QCoreApplication::translate("ImportPreview", "tab");
        case ';': return QCoreApplication::translate("ImportPreview", "semicolon");
        case ',': return QCoreApplication::translate("ImportPreview", "comma");
        default: return QCoreApplication::translate("ImportPreview", "blanks");
    }
}

// Takes a column counted from 0 and labels it counted from 1: index 1 named "mass" gives "2
// mass". A column past the format's own, as a long comment line can make, gets its number alone.
QString columnLabel(const TextTable::Format& format, std::size_t c) {
    const std::string& name = c < format.columns.size() ? format.columns[c].name : std::string();
    return name.empty() ? QString::number(c + 1) : QStringLiteral("%1  %2").arg(c + 1).arg(QString::fromStdString(name));
}

// One row of the table with its line number in the file. The text is a view into the decoded text,
// so it must not be read once that text has been replaced.
struct ShownLine {
    std::size_t number;
    std::string_view text;
};

// The dialog keeps a pointer to the caller's text, not a copy, so that text must outlive it.
// Filling a chooser and changing it look the same to Qt, so signals are either connected after
// filling or blocked during it.
class PreviewDialog : public QDialog {
public:
    PreviewDialog(const QString& file, const TextEncoding::Decoded& text, const TextTable::Format& format, const PointsText::Progress& progress,
                  QWidget* parent)
        : QDialog(parent), name_(QFileInfo(file).fileName().toStdString()), text_(&text), format_(format) {
        setObjectName(QStringLiteral("ImportPreview"));
        setWindowTitle(Tr::tr("Import %1").arg(QFileInfo(file).fileName()));
        auto* layout = new QVBoxLayout(this);
        detected_ = new QLabel(this);
        detected_->setObjectName(QStringLiteral("detected"));
        detected_->setWordWrap(true);
        detected_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(detected_);
        layout->addLayout(Guesses());

        table_ = new QTableWidget(this);
        table_->setObjectName(QStringLiteral("lines"));
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
        layout->addWidget(table_, 1);

        auto* choosers = new QGridLayout;
        xBox_ = new QComboBox(this);
        xBox_->setObjectName(QStringLiteral("x"));
        yBox_ = new QComboBox(this);
        yBox_->setObjectName(QStringLiteral("y"));
        syBox_ = new QComboBox(this);
        syBox_->setObjectName(QStringLiteral("sy"));
        sxBox_ = new QComboBox(this);
        sxBox_->setObjectName(QStringLiteral("sx"));
        // The index lays the pairs out by columns: X and Y at rows 0 and 1 of column 0, the two
        // errors at rows 0 and 1 of column 2, each with its box one column to the right.
        const std::pair<QString, QComboBox*> boxes[] = {{Tr::tr("&X:"), xBox_}, {Tr::tr("&Y:"), yBox_}, {Tr::tr("σy, y e&rror:"), syBox_}, {Tr::tr("σx, x err&or:"), sxBox_}};
        for (int i = 0; i < 4; ++i) {
            auto* label = new QLabel(boxes[i].first, this);
            label->setBuddy(boxes[i].second);
            choosers->addWidget(label, i % 2, i / 2 * 2);
            choosers->addWidget(boxes[i].second, i % 2, i / 2 * 2 + 1);
        }
        choosers->setColumnStretch(1, 1);
        choosers->setColumnStretch(3, 1);
        tableBox_ = new QComboBox(this);
        tableBox_->setObjectName(QStringLiteral("table"));
        tableLabel_ = new QLabel(Tr::tr("&Table:"), this);
        tableLabel_->setBuddy(tableBox_);
        choosers->addWidget(tableLabel_, 2, 0);
        choosers->addWidget(tableBox_, 2, 1);
        // Further columns of y, each a series of its own against the same x.
        moreButton_ = new QToolButton(this);
        moreButton_->setObjectName(QStringLiteral("more"));
        moreButton_->setText(Tr::tr("&More Y columns as series"));
        moreButton_->setToolTip(Tr::tr("Each column ticked here becomes a series of its own, named after its column, against the same X"));
        moreButton_->setPopupMode(QToolButton::InstantPopup);
        moreButton_->setMenu(new QMenu(moreButton_));
        choosers->addWidget(moreButton_, 2, 3, Qt::AlignLeft);
        // A column ticked as a series is no column of errors; the menu opens again for the next.
        connect(moreButton_->menu(), &QMenu::triggered, this, [this](QAction* column) {
            // A series on column 3 sends a σ chooser that stands on 3 back to none. That change
            // fires the chooser's own signal, so the points are taken again by Reread.
            for (QComboBox* box : {syBox_, sxBox_})
                if (column->isChecked() && box->currentData().toInt() == column->data().toInt()) box->setCurrentIndex(box->findData(TextTable::kNoColumn));
            // Ticking alone moves no chooser and so fires no Reread; without this call the
            // sentence about the series would stay out of date.
            ShowCount();
            // The menu is closing while this handler runs, so opening it again waits for the event
            // loop.
            QTimer::singleShot(0, moreButton_, &QToolButton::showMenu);
        });
        layout->addLayout(choosers);

        count_ = new QLabel(this);
        count_->setObjectName(QStringLiteral("count"));
        count_->setWordWrap(true);
        layout->addWidget(count_);
        errors_ = new QPlainTextEdit(this);
        errors_->setObjectName(QStringLiteral("errors"));
        errors_->setReadOnly(true);
        errors_->setMaximumHeight(errors_->fontMetrics().height() * 6);
        layout->addWidget(errors_);

        buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons_);
        connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

        // The order matters: the guesses and lines need only the format, but the tables, colours
        // and choosers all read from the block, and colouring also needs the rows that ShowLines
        // has made.
        ShowGuesses();
        ShowLines();
        // The first reading counts the numbers of every column for the choosers.
        const TextTable::Choice suggested = TextTable::Automatic(format_);
        block_ = std::make_unique<TableReader::Block>(*text_, format_, suggested, name_, progress);
        // A run cut by a line of text is shown whole; of tables with headers of their own, the first.
        if (taken().Cut()) block_ = std::make_unique<TableReader::Block>(*text_, format_, suggested, name_, progress, 0);
        FillTables(taken());
        ShowChoice();
        FillChoosers(suggested);
        FitColumns();
        // Connected only now that the boxes are filled; earlier, each item added or index set
        // could have started a reading with choosers half filled.
        for (QComboBox* box : {xBox_, yBox_}) connect(box, &QComboBox::currentIndexChanged, this, [this] { Untangle(); });
        for (QComboBox* box : {syBox_, sxBox_}) connect(box, &QComboBox::currentIndexChanged, this, [this] { Reread(); });
        connect(tableBox_, &QComboBox::currentIndexChanged, this, [this] {
            // Another table needs a block of its own, unlike another column, which Reread takes
            // from the block at hand. The box's data is the table counted from 1, or 0 for all of
            // them.
            block_ = std::make_unique<TableReader::Block>(*text_, format_, Chosen(), name_, PointsText::Progress{},
                                                          static_cast<std::size_t>(tableBox_->currentData().toInt()));
            ShowChoice();
        });
        setTabOrder(xBox_, yBox_);
        setTabOrder(yBox_, syBox_);
        setTabOrder(syBox_, sxBox_);
        setTabOrder(sxBox_, tableBox_);
        setTabOrder(tableBox_, table_);
        xBox_->setFocus();

        // Without a parent the primary screen sets the limit. The window takes at most nine tenths
        // of the room: on a screen 800 wide it opens 720 wide, on one 1920 wide it stays at 900.
        const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        resize(std::min(900, screen.width() * 9 / 10), std::min(640, screen.height() * 9 / 10));
    }

    PointsText::Result Taken() const { return taken(); }

    // The points taken, and those of each further column ticked as a series after them, without
    // errors, named after their columns (the first after its own then too), bad lines left out.
    PointsText::Result TakenWithSeries() {
        // Works from the choosers as they stand at the end, since a column may have been ticked
        // first and chosen as X or Y afterwards; such a column is left out here so that it does
        // not come in twice.
        const TextTable::Choice chosen = Chosen();
        std::vector<std::int32_t> columns;
        for (const QAction* column : moreButton_->menu()->actions())
            if (column->isChecked() && column->data().toInt() != chosen.y && column->data().toInt() != chosen.x) columns.push_back(column->data().toInt());
        if (columns.empty()) return taken();
        // Columns are counted from 1 in the choosers and from 0 in the format, hence the step back
        // by one. Callers must pass a real column, never the row number or none. The name is cut
        // to the longest title a sheet may have.
        const auto name = [this](std::int32_t c) { return format_.columns[static_cast<std::size_t>(c - 1)].name.substr(0, PointsText::kLongestTitle); };
        std::vector<PointsText::Sheet> more;
        for (const std::int32_t c : columns) {
            // Each series is taken with the same X and no errors. Take also changes what the block
            // holds as its current points, so taken() no longer gives the user's choice after this
            // loop.
            PointsText::Sheet series = block_->Take({chosen.x, c, TextTable::kNoColumn, TextTable::kNoColumn}).sheet;
            series.name = name(c);
            more.push_back(std::move(series));
        }
        // Taken last, so the block ends on the user's own choice again and the result carries that
        // choice's errors and notes, not those of the last series.
        PointsText::Result result = block_->Take(chosen);
        // A chooser with nothing selected reads as 0, which would put the index before the first
        // column.
        if (chosen.y >= 1) result.sheet.name = name(chosen.y);
        result.sheet.more = std::move(more);
        return result;
    }

private:
    // Where the sniffer guessed wrong, the user says: the separator, the decimal mark, the
    // encoding and the line the data start on.
    QHBoxLayout* Guesses() {
        // Makes the boxes and connects them but sets no values: ShowGuesses does that with signals
        // blocked, so the first filling does not sniff the table again.
        auto* row = new QHBoxLayout;
        separatorBox_ = new QComboBox(this);
        separatorBox_->setObjectName(QStringLiteral("separator"));
        // The character travels as an int in the item's data. ShowGuesses looks it up by the same
        // cast and Resniff casts it back, so all three must agree.
        for (const char c : {'\t', ';', ',', ' '}) separatorBox_->addItem(separatorName(c), static_cast<int>(c));
        decimalBox_ = new QComboBox(this);
        decimalBox_->setObjectName(QStringLiteral("decimal"));
        decimalBox_->addItem(Tr::tr("point"), false);
        decimalBox_->addItem(Tr::tr("comma"), true);
        encodingBox_ = new QComboBox(this);
        encodingBox_->setObjectName(QStringLiteral("encoding"));
        using TextEncoding::Encoding;
        for (const Encoding e : {Encoding::utf8, Encoding::windows1251, Encoding::windows1252, Encoding::utf16le, Encoding::utf16be})
            encodingBox_->addItem(QLatin1String(TextEncoding::Name(e)), static_cast<int>(e));
        firstLineBox_ = new QSpinBox(this);
        firstLineBox_->setObjectName(QStringLiteral("firstLine"));
        firstLineBox_->setRange(1, std::numeric_limits<int>::max());
        const std::pair<QString, QWidget*> fields[] = {{Tr::tr("Se&parator:"), separatorBox_}, {Tr::tr("&Decimal mark:"), decimalBox_},
                                                       {Tr::tr("&Encoding:"), encodingBox_}, {Tr::tr("&First line of data:"), firstLineBox_}};
        for (const auto& [text, field] : fields) {
            auto* label = new QLabel(text, this);
            label->setBuddy(field);
            row->addWidget(label);
            row->addWidget(field);
        }
        row->addStretch(1);
        for (QComboBox* box : {separatorBox_, decimalBox_}) connect(box, &QComboBox::currentIndexChanged, this, [this] { Resniff(false); });
        connect(encodingBox_, &QComboBox::currentIndexChanged, this, [this] { Resniff(true); });
        // Waits for the end of editing, so typing 120 does not sniff at 1 and then at 12.
        connect(firstLineBox_, &QSpinBox::editingFinished, this, [this] {
            // The signal also comes when the box merely loses the focus. Sniffing then would put
            // the column choices and ticked series back to the suggestions, so an unchanged number
            // is passed by.
            if (static_cast<std::size_t>(firstLineBox_->value()) != format_.firstLine) Resniff(false);
        });
        return row;
    }

    // The guesses as the boxes show them.
    void ShowGuesses() {
        using TextEncoding::Encoding;
        // Each of these boxes calls Resniff when it changes, and Resniff calls this method;
        // without the blockers they would set each other off.
        const QSignalBlocker a(separatorBox_), b(decimalBox_), c(encodingBox_), d(firstLineBox_);
        separatorBox_->setCurrentIndex(separatorBox_->findData(static_cast<int>(format_.dialect.separator)));
        decimalBox_->setCurrentIndex(decimalBox_->findData(format_.dialect.decimalComma));
        // The box offers one entry for each encoding, with or without a mark, so the variants are
        // folded into it. The line of detected facts above still names the exact one.
        Encoding shown = format_.encoding;
        if (shown == Encoding::utf8WithMark) shown = Encoding::utf8;
        if (shown == Encoding::utf16leUnmarked) shown = Encoding::utf16le;
        if (shown == Encoding::utf16beUnmarked) shown = Encoding::utf16be;
        encodingBox_->setCurrentIndex(encodingBox_->findData(static_cast<int>(shown)));
        // A format whose first line is 0 is shown as 1, the least the box allows.
        firstLineBox_->setValue(static_cast<int>(std::max<std::size_t>(format_.firstLine, 1)));
    }

    // The table found again with what the user said: the dialect and the first line, or, when
    // the encoding changes, the text read anew and everything else found again in it.
    void Resniff(bool recode) {
        // Left empty when the encoding changes: separators and line numbers found in wrongly
        // decoded text say little about the new one, so nothing is carried over from the boxes.
        TableSniffer::Given given;
        if (recode) {
            // The block was built from the text about to be replaced, so it goes first. From here
            // until the new block is made, taken() must not be called.
            block_.reset();
            // text_ may already point at recoded_ from an earlier change. The new text is built in
            // full before the assignment frees the old one, so raw() is still there to be read.
            recoded_ = std::make_unique<TextEncoding::Decoded>(text_->raw(), static_cast<TextEncoding::Encoding>(encodingBox_->currentData().toInt()));
            text_ = recoded_.get();
        } else {
            given.dialect = TextTable::Dialect{static_cast<char>(separatorBox_->currentData().toInt()), decimalBox_->currentData().toBool()};
            given.firstLine = static_cast<std::size_t>(firstLineBox_->value());
        }
        block_.reset();
        format_ = TableSniffer::Sniff(*text_, nullptr, given);
        // The sniffer may settle on something other than what the boxes said, so they are set
        // again from its answer.
        ShowGuesses();
        // ShowLines appends, so the old rows must go first; after a change of encoding their views
        // point into a text that may be gone.
        lines_.clear();
        table_->clear();
        ShowLines();
        const TextTable::Choice suggested = TextTable::Automatic(format_);
        block_ = std::make_unique<TableReader::Block>(*text_, format_, suggested, name_);
        {
            // Clearing and refilling would otherwise fire Reread with choosers half empty, and the
            // table box would build a block of its own.
            const QSignalBlocker a(xBox_), b(yBox_), c(syBox_), d(sxBox_), e(tableBox_);
            for (QComboBox* box : {xBox_, yBox_, syBox_, sxBox_, tableBox_}) box->clear();
            FillTables(taken());
            FillChoosers(suggested);
        }
        ShowChoice();
        FitColumns();
    }

    // The points of the columns chosen now.
    const PointsText::Result& taken() const { return block_->Taken(); }

    // The choice as the boxes show it, which may be ahead of what the block has taken. An empty
    // box reads as 0.
    TextTable::Choice Chosen() const {
        return {xBox_->currentData().toInt(), yBox_->currentData().toInt(), syBox_->currentData().toInt(), sxBox_->currentData().toInt()};
    }

    // A column taken for x or y holds no errors: its σ chooser goes back to none.
    void Untangle() {
        // With σy on column 3, choosing 3 as Y puts σy back to its first entry, "none". The
        // blocker keeps that from taking the points an extra time before the Reread at the end.
        for (QComboBox* box : {syBox_, sxBox_}) {
            const int column = box->currentData().toInt();
            if (column != TextTable::kNoColumn && (column == xBox_->currentData().toInt() || column == yBox_->currentData().toInt())) {
                const QSignalBlocker quiet(box);
                box->setCurrentIndex(0);
            }
        }
        Reread();
    }

    // The tables of a text that has several, and all of them, with the one taken chosen.
    void FillTables(const PointsText::Result& read) {
        // With fewer than two tables there is nothing to choose, so the box stays hidden and
        // empty.
        tableLabel_->setVisible(read.tables.size() > 1);
        tableBox_->setVisible(read.tables.size() > 1);
        if (read.tables.size() < 2) return;
        for (std::size_t t = 0; t < read.tables.size(); ++t)
            tableBox_->addItem(Tr::tr("table %1: lines %2 to %3").arg(t + 1).arg(read.tables[t].first).arg(read.tables[t].last), static_cast<int>(t + 1));
        tableBox_->addItem(Tr::tr("all %1 tables").arg(read.tables.size()), 0);
        // Covers only the choice below. The items above are added in the open, so callers must
        // keep the box quiet themselves: the constructor has not connected it yet, and Resniff
        // blocks it.
        const QSignalBlocker quiet(tableBox_);
        tableBox_->setCurrentIndex(tableBox_->findData(static_cast<int>(read.table)));
    }

    // Expects empty boxes and a block already read, as the counts in the labels come from it. Item
    // data count columns from 1; only X offers the row number, and only the errors offer none.
    void FillChoosers(TextTable::Choice suggested) {
        xBox_->addItem(Tr::tr("row number (1, 2, 3, ...)"), TextTable::kRowNumber);
        for (std::size_t c = 0; c < format_.columns.size(); ++c) {
            const std::vector<std::size_t>& counted = taken().columnNumbers;
            // The reading may have counted fewer columns than the format has; the rest show 0
            // numbers.
            const std::size_t numbers = c < counted.size() ? counted[c] : 0;
            const QString label = Tr::tr("%1  (%2 numbers)").arg(columnLabel(format_, c)).arg(numbers);
            for (QComboBox* box : {xBox_, yBox_, syBox_, sxBox_}) box->addItem(label, static_cast<int>(c + 1));
        }
        // Must stay the first entry, because Untangle goes back to none by index 0.
        for (QComboBox* box : {syBox_, sxBox_}) box->insertItem(0, Tr::tr("none"), TextTable::kNoColumn);
        QMenu* more = moreButton_->menu();
        // The ticks go with the old actions, so a newly sniffed format starts with no further
        // series.
        more->clear();
        for (std::size_t c = 0; c < format_.columns.size(); ++c) {
            QAction* column = more->addAction(columnLabel(format_, c));
            column->setCheckable(true);
            column->setData(static_cast<int>(c + 1));
        }
        // A suggestion the box does not hold is found at -1, which leaves the box with nothing
        // chosen.
        xBox_->setCurrentIndex(xBox_->findData(suggested.x));
        yBox_->setCurrentIndex(yBox_->findData(suggested.y));
        syBox_->setCurrentIndex(syBox_->findData(suggested.sy));
        sxBox_->setCurrentIndex(sxBox_->findData(suggested.sx));
    }

    void ShowLines() {
        TextLines::Cursor cursor(text_->text());
        std::string_view line;
        // Counted from the top of the file and not from the data, so headers and comments above
        // the data are seen too.
        const std::size_t last = std::min(format_.firstLine + kLinesAfterStart, kMostLinesShown);
        while (cursor.Number() < last && cursor.Next(line)) lines_.push_back({cursor.Number(), line});
        std::vector<std::string_view> fields;
        int columns = static_cast<int>(format_.columns.size());
        // A first pass only to find the widest row: the table needs its column count before items
        // are set, since it does not take an item outside its size. Both passes split with the
        // same limit, so the fields fit.
        for (const ShownLine& l : lines_) {
            TextTable::Split(l.text, format_.dialect, fields, kMostColumnsShown);
            columns = std::max(columns, static_cast<int>(fields.size()));
        }
        table_->setRowCount(static_cast<int>(lines_.size()));
        // At least one column even for an empty text, so that a comment line has a cell to go in.
        table_->setColumnCount(std::max(columns, 1));
        QStringList rows;
        for (int r = 0; r < static_cast<int>(lines_.size()); ++r) {
            const ShownLine& l = lines_[static_cast<std::size_t>(r)];
            rows << QString::number(l.number);
            const std::string_view content = TextTable::Trim(l.text);
            // A comment is shown whole in the first cell, in italics, because a separator inside
            // it parts no fields.
            if (!content.empty() && content.front() == '#') {
                auto* item = new QTableWidgetItem(QString::fromStdString(text_->Utf8(content)));
                QFont italic = item->font();
                italic.setItalic(true);
                item->setFont(italic);
                table_->setItem(r, 0, item);
                continue;
            }
            TextTable::Split(l.text, format_.dialect, fields, kMostColumnsShown);
            for (std::size_t c = 0; c < fields.size(); ++c)
                table_->setItem(r, static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(text_->Utf8(fields[c]))));
        }
        table_->setVerticalHeaderLabels(rows);
    }

    // Numbers shown whole, names too, as far as the room allows.
    void FitColumns() {
        table_->resizeColumnsToContents();
        // With digits 8 pixels wide, a column stops at 192 pixels.
        const int widest = table_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kWidestColumnDigits;
        for (int c = 0; c < table_->columnCount(); ++c)
            if (table_->columnWidth(c) > widest) table_->setColumnWidth(c, widest);
    }

    // The columns chosen, from the block read before: the text is not read again.
    void Reread() {
        block_->Take(Chosen());
        ShowChoice();
    }

    // The errors listed, by the line they name, each without its place.
    std::map<std::size_t, QString> errorsByLine() const {
        std::map<std::size_t, QString> byLine;
        for (const PointsText::Issue& e : taken().errors) {
            if (e.line == 0) continue;
            QString& text = byLine[e.line];
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + ReaderMessages::Words(e);
        }
        return byLine;
    }

    // Redraws headers, colours and tooltips from the choice the block really took, not from the
    // boxes. Needs a block, and rows that match lines_ one for one.
    void ShowChoice() {
        const TextTable::Choice choice = taken().choice;
        const QPalette palette = table_->palette();
        const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
        QColor chosen = palette.color(QPalette::Highlight);
        chosen.setAlpha(40);
        const QColor bad(255, 200, 200);
        const std::map<std::size_t, QString> errors = errorsByLine();
        for (int c = 0; c < table_->columnCount(); ++c) {
            QString label = columnLabel(format_, static_cast<std::size_t>(c));
            // The loop counts columns from 0 and the choice from 1. A column with two roles gets
            // both marks: column 2 as X and Y reads "Y: X: 2".
            if (c + 1 == choice.x) label = QStringLiteral("X: ") + label;
            if (c + 1 == choice.y) label = QStringLiteral("Y: ") + label;
            if (c + 1 == choice.sy) label = QStringLiteral("σy: ") + label;
            if (c + 1 == choice.sx) label = QStringLiteral("σx: ") + label;
            table_->setHorizontalHeaderItem(c, new QTableWidgetItem(label));
        }
        for (int r = 0; r < table_->rowCount(); ++r) {
            const std::size_t number = lines_[static_cast<std::size_t>(r)].number;
            const bool inBlock = taken().Taken(number);
            const auto error = errors.find(number);
            for (int c = 0; c < table_->columnCount(); ++c) {
                QTableWidgetItem* item = table_->item(r, c);
                // Rows shorter than the widest, and comment lines, have cells without items; these
                // are made here so that the colour and tooltip run across the whole row.
                if (item == nullptr) table_->setItem(r, c, item = new QTableWidgetItem);
                item->setForeground(inBlock ? palette.color(QPalette::Text) : grey);
                const bool taken = inBlock && (c + 1 == choice.x || c + 1 == choice.y || c + 1 == choice.sy || c + 1 == choice.sx);
                // An error colours the row before the choice does, and the empty brush wipes the
                // colour left by an earlier choice.
                item->setBackground(error != errors.end() ? QBrush(bad) : taken ? QBrush(chosen) : QBrush());
                item->setToolTip(error != errors.end() ? error->second : QString());
            }
        }
        ShowDetected();
        ShowCount();
    }

    void ShowDetected() {
        QString text = Tr::tr("Encoding: %1 · Separator: %2 · Decimal mark: %3")
                           .arg(QLatin1String(TextEncoding::Name(format_.encoding)), separatorName(format_.dialect.separator),
                                format_.dialect.decimalComma ? Tr::tr("comma") : Tr::tr("point"));
        if (format_.Found()) {
            const std::vector<PointsText::Result::Table>& tables = taken().tables;
            const std::size_t table = taken().table;
            const bool all = table == 0 || tables.size() < 2;
            if (!tables.empty() && (all || table <= tables.size()))
                text += Tr::tr("\nData: lines %1 to %2").arg(tables[all ? 0 : table - 1].first).arg(tables[all ? tables.size() - 1 : table - 1].last);
            if (taken().Cut()) {
                // The search is not checked for a miss: it relies on Cut() holding only when some
                // table carries the mark.
                const auto cut = std::find_if(tables.begin(), tables.end(), [](const PointsText::Result::Table& t) { return t.cut; });
                text += Tr::tr(", parted by line %1 \"%2\"").arg(cut->gapLine).arg(QString::fromStdString(cut->gapText));
            }
            const QStringList passed = TableFindings::LinesPassed(taken());
            if (!passed.isEmpty()) text += QStringLiteral(" (") + passed.join(QStringLiteral(", ")) + Tr::tr(" passed over)");
        } else {
            text += Tr::tr("\nNo table of numbers was found.");
        }
        detected_->setText(text);
    }

    // Called by itself when only the ticked series change, and by ShowChoice after every taking.
    // It also decides whether the dialog can be accepted.
    void ShowCount() {
        const std::size_t points = taken().sheet.x.size(), bad = taken().badLines.size();
        QString text = points == 1 ? Tr::tr("1 point") : Tr::tr("%1 points").arg(points);
        text += QStringLiteral(": ") + TableFindings::ChoiceText(format_, taken().choice) + QLatin1Char('.');
        QStringList series;
        for (const QAction* column : moreButton_->menu()->actions())
            if (column->isChecked()) series << column->text();
        if (!series.isEmpty()) text += Tr::tr(" Also as series: %1.").arg(series.join(QStringLiteral(", ")));
        // Errors by the columns' places are the reader's to choose, never taken unasked.
        const TextTable::Choice likely = TextTable::Likely(format_, taken().choice);
        if (likely.sy != TextTable::kNoColumn && likely.sx != TextTable::kNoColumn)
            text += Tr::tr(" Columns %1 and %2 may be the errors of x and y: choose them under σx and σy if they are.").arg(likely.sx).arg(likely.sy);
        else if (likely.sy != TextTable::kNoColumn)
            text += Tr::tr(" Column %1 may be the errors of y: choose it under σy if it is.").arg(likely.sy);
        if (bad > 0) text += bad == 1 ? Tr::tr(" 1 line has an error:") : Tr::tr(" %1 lines have errors:").arg(bad);
        count_->setText(text);
        QStringList shown;
        if (bad > 0) shown << ReaderMessages::Errors(taken());
        shown << ReaderMessages::Notes(taken());
        errors_->setPlainText(shown.join(QLatin1Char('\n')));
        errors_->setVisible(!shown.isEmpty());
        QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
        // The button says what accepting does with bad lines: with 3 of them it reads "Skip 3 bad
        // lines".
        ok->setText(bad == 0 ? QStringLiteral("OK") : bad == 1 ? Tr::tr("&Skip 1 bad line") : Tr::tr("&Skip %1 bad lines").arg(bad));
        // Nothing can be accepted without a point, or from a reading that was cancelled part way.
        ok->setEnabled(points > 0 && !taken().cancelled);
        ok->setDefault(true);
    }

    std::string name_;
    // Not owned: the caller's text at first, and recoded_ once the user has changed the encoding.
    const TextEncoding::Decoded* text_;
    std::unique_ptr<TextEncoding::Decoded> recoded_;  // the text in an encoding the user chose
    TextTable::Format format_;
    std::vector<ShownLine> lines_;
    // Holds the reading and the points last taken from it. Declared after the text and the format
    // it was built from, so it is destroyed before them.
    std::unique_ptr<TableReader::Block> block_;
    QLabel* detected_ = nullptr;
    QTableWidget* table_ = nullptr;
    QComboBox* xBox_ = nullptr;
    QComboBox* syBox_ = nullptr;
    QComboBox* sxBox_ = nullptr;
    QComboBox* yBox_ = nullptr;
    QComboBox* tableBox_ = nullptr;
    QLabel* tableLabel_ = nullptr;
    QToolButton* moreButton_ = nullptr;
    QComboBox* separatorBox_ = nullptr;
    QComboBox* decimalBox_ = nullptr;
    QComboBox* encodingBox_ = nullptr;
    QSpinBox* firstLineBox_ = nullptr;
    QLabel* count_ = nullptr;
    QPlainTextEdit* errors_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace

// Returns nothing when the user cancels, either during the reading or in the dialog; otherwise the
// points as chosen, with bad lines left out.
std::optional<PointsText::Result> Ask(const QString& file, const TextEncoding::Decoded& text, const TextTable::Format& format,
                                      const PointsText::Progress& progress, QWidget* parent) {
    PreviewDialog dialog(file, text, format, progress, parent);
    // The reading is done: its progress goes.
    progress(1);
    // The constructor has already read the text, so a reading cancelled there ends here without
    // the window being shown.
    if (dialog.Taken().cancelled || dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.TakenWithSeries();
}

}  // namespace ImportPreview
