/*
 * Records one run at a time from a serial port into the document, through a single window made on
 * first use. Start opens the recorder, names the run and starts a timer. Arriving bytes make the
 * recorder call Read, which journals the new points, while the timer's Flush takes the pending
 * points and adds them to the run's series through Undo. The first batch makes that series in
 * Begin; later ones extend it. Stop, a lost port and an undone run all finish in End, which
 * flushes what is left before the journal is ended.
 */
#include "app/live/LiveWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/files/Recovery.h"
#include "app/live/LiveRecorder.h"
#include "app/live/SerialPorts.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"

namespace LiveWindow {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LiveWindow)
};

Document& document() { return Document::The(); }

// The readings go into the document at most this often: a screen's pace, whatever the device's.
constexpr int kFlushMs = 40;

// "Run 3", in the windows' language: one more than the highest run the document has.
std::string nextRunName() {
    // The text before the number is what a series' name must begin with, and atoi reads the number
    // after it. With "Run 2" and "Run 7" in the document the next is "Run 8"; gaps are not filled.
    const QString named = Tr::tr("Run %1");
    const std::string before = named.section(QStringLiteral("%1"), 0, 0).toStdString();
    int most = 0;
    for (const Document::Series& s : document().AllSeries())
        if (!before.empty() && s.name.rfind(before, 0) == 0) most = std::max(most, std::atoi(s.name.c_str() + before.size()));
    return named.arg(most + 1).toStdString();
}

// A label whose Alt key goes to `buddy`.
QLabel* Labelled(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

// The window's fields together with the state of its run. The recorder holds points not yet taken,
// list_ ties the run to its series in the document, and journaled_ ties the pending points to the
// journal; steps that empty the one must reset the other.
class Pane : public QWidget {
public:
    Pane() {
        setWindowTitle(Tr::tr("Measure Live"));
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        auto* portRow = new QHBoxLayout;
        ports_ = new QComboBox(this);
        ports_->setObjectName(QStringLiteral("LivePort"));
        ports_->setEditable(true);
        ports_->setInsertPolicy(QComboBox::NoInsert);
        ports_->setMinimumContentsLength(28);
        ports_->setToolTip(Tr::tr("The serial port the device is on; a port not listed may be typed, as /dev/ttyUSB0."));
        auto* again = new QPushButton(Tr::tr("&Look Again"), this);
        again->setToolTip(Tr::tr("Lists the ports again, as after plugging a device in."));
        portRow->addWidget(ports_, 1);
        portRow->addWidget(again);
        form->addRow(Labelled(Tr::tr("&Port:"), ports_), portRow);
        speed_ = new QComboBox(this);
        speed_->setObjectName(QStringLiteral("LiveSpeed"));
        speed_->setEditable(true);
        for (const qint32 baud : SerialPorts::kSpeeds) speed_->addItem(QString::number(baud));
        speed_->lineEdit()->setValidator(new QIntValidator(50, 4000000, speed_));
        speed_->setToolTip(Tr::tr("The speed the device writes at: Serial.begin(9600) in an Arduino sketch is 9600."));
        form->addRow(Labelled(Tr::tr("&Speed, baud:"), speed_), speed_);
        x_ = new QComboBox(this);
        x_->setObjectName(QStringLiteral("LiveX"));
        y_ = new QComboBox(this);
        y_->setObjectName(QStringLiteral("LiveY"));
        form->addRow(Labelled(Tr::tr("&x is:"), x_), x_);
        form->addRow(Labelled(Tr::tr("&y is:"), y_), y_);
        layout->addLayout(form);
        auto* buttons = new QHBoxLayout;
        start_ = new QPushButton(Tr::tr("&Start"), this);
        start_->setObjectName(QStringLiteral("LiveStart"));
        start_->setDefault(true);
        stop_ = new QPushButton(Tr::tr("S&top"), this);
        stop_->setObjectName(QStringLiteral("LiveStop"));
        buttons->addStretch(1);
        buttons->addWidget(start_);
        buttons->addWidget(stop_);
        layout->addLayout(buttons);
        state_ = new QLabel(this);
        state_->setObjectName(QStringLiteral("LiveState"));
        state_->setWordWrap(true);
        state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        state_->setMinimumHeight(state_->fontMetrics().height() * 3);
        layout->addWidget(state_);
        layout->addStretch(1);

        connect(again, &QPushButton::clicked, this, [this] { ListPorts(); });
        // Text that is no number becomes 0 here, which Start replaces by 9600.
        connect(start_, &QPushButton::clicked, this, [this] { Start(Port(), speed_->currentText().toInt()); });
        connect(stop_, &QPushButton::clicked, this, [this] { Stop(); });
        // Enter in a field starts, as the default button would.
        for (QComboBox* field : {ports_, speed_}) connect(field->lineEdit(), &QLineEdit::returnPressed, start_, &QPushButton::click);
        // The activated signal comes from the user's choice alone, so Columns() can fill the boxes
        // and set their rows without setting off Rechoose.
        connect(x_, &QComboBox::activated, this, [this] { Rechoose(); });
        connect(y_, &QComboBox::activated, this, [this] { Rechoose(); });
        flush_.setInterval(kFlushMs);
        connect(&flush_, &QTimer::timeout, this, [this] { Flush(); });
        recorder_.onRead = [this] { Read(); };
        recorder_.onLost = [this](const QString& why) { Lost(why); };
        ListPorts();
        Buttons();
    }

    bool Running() const { return running_; }

    // The port chosen from the list, or as typed.
    QString Port() const {
        // An editable box may keep its current row while other text is typed over it, so the row
        // counts only if its text still matches. "ttyACM0 — Arduino Uno" then gives its stored
        // name, "ttyACM0"; anything else is taken as typed, without outer spaces.
        const int at = ports_->currentIndex();
        if (at >= 0 && ports_->itemText(at) == ports_->currentText() && ports_->itemData(at).isValid()) return ports_->itemData(at).toString();
        return ports_->currentText().trimmed();
    }

    void ListPorts() {
        const QString typed = ports_->currentText();
        ports_->clear();
        for (const SerialPorts::Port& p : SerialPorts::List()) ports_->addItem(p.shown, p.name);
        // Typed text is put back only when no port was found; otherwise the first port listed
        // becomes the current one.
        if (ports_->count() == 0) ports_->setEditText(typed);
        if (ports_->count() == 0 && !running_) Say(Tr::tr("No serial port is there: plug the device in and press Look Again, or type the port."));
    }

    // A run still going is stopped first, so its last points land in its own series. The new run's
    // state is set only once the port is open: a failure leaves running_ false and the journal
    // untouched.
    bool Start(const QString& port, qint32 baud) {
        if (running_) Stop();
        if (port.isEmpty()) {
            Say(Tr::tr("Choose the port the device is on."), true);
            return false;
        }
        QString why;
        if (!recorder_.Open(port, baud > 0 ? baud : 9600, why)) {
            Say(why, true);
            return false;
        }
        running_ = true;
        toldSpeed_ = false;
        run_ = nextRunName();
        // With no list the first Flush that has points goes to Begin and makes a new series.
        list_.reset();
        Recovery::Journal::Begin(run_);
        journaled_ = 0;
        // Empty boxes are the sign Read looks for to fill them once the new run's columns are
        // decided.
        x_->clear();
        y_->clear();
        flush_.start();
        Buttons();
        Say(Tr::tr("%1: waiting for readings from %2 at %3 baud…").arg(QString::fromStdString(run_), port).arg(recorder_.Baud()));
        return true;
    }

    void Stop() {
        if (!running_) return;
        // Closing reads the last bytes, which pass through Read into the journal, so it has to
        // come before End flushes them into the document.
        recorder_.Close();
        End();
        Say(Summary());
    }

private:
    // The last points reach the document before the journal ends, and running_ changes before
    // Buttons, which reads it.
    void End() {
        flush_.stop();
        Flush();
        Recovery::Journal::End();
        running_ = false;
        Buttons();
    }

    // The recorder has already read what was left and closed the port when it calls this. The
    // summary is made after End so that it counts the last batch.
    void Lost(const QString& why) {
        End();
        Say(why + QStringLiteral(" ") + Summary(), true);
    }

    // Each reading into the journal as it comes.
    void Read() {
        // Pending points pile up between flushes, and journaled_ says how many of them the journal
        // has. With 5 pending and 3 journaled, the fourth and fifth are appended and the count
        // becomes 5.
        const VellData::Columns& pending = recorder_.Pending();
        if (pending.x.size() > journaled_) {
            VellData::Columns rows;
            rows.x.assign(pending.x.begin() + static_cast<std::ptrdiff_t>(journaled_), pending.x.end());
            rows.y.assign(pending.y.begin() + static_cast<std::ptrdiff_t>(journaled_), pending.y.end());
            Recovery::Journal::Append(rows);
            journaled_ = pending.x.size();
        }
        // Said once a run, however many garbled lines follow.
        if (recorder_.Lines().Garbled() && !toldSpeed_) {
            toldSpeed_ = true;
            Say(SerialPorts::WrongSpeed(recorder_.Baud()), true);
        }
        if (recorder_.Lines().Decided() && x_->count() == 0) Columns();
    }

    // The run's series, by its list: where it is now, or none where it was undone.
    std::optional<std::size_t> RunSeries() const {
        // The series is known by its points object, not by an index, which would shift as series
        // are added or removed. Flush does not renew list_ after MeasureMore, so this holds only
        // while that call keeps the same object.
        const auto& all = document().AllSeries();
        const auto at = std::find_if(all.begin(), all.end(), [this](const Document::Series& s) { return s.points == list_; });
        return at == all.end() ? std::nullopt : std::optional(static_cast<std::size_t>(at - all.begin()));
    }

    void Flush() {
        VellData::Columns rows = recorder_.Take();
        // The count refers to the pending points just taken, so it starts again with them; left as
        // it was, Read would skip the next readings.
        journaled_ = 0;
        if (rows.x.empty()) return;
        if (list_ == nullptr) return Begin(std::move(rows));
        const std::optional<std::size_t> s = RunSeries();
        // The batch in hand is dropped along with the series.
        if (!s) {
            // Undone while it ran: the run ends here.
            recorder_.Close();
            End();
            Say(Tr::tr("%1 was undone: the recording stopped.").arg(QString::fromStdString(run_)), true);
            return;
        }
        Undo::MeasureMore(*s, std::move(rows));
        // A speed warning is left standing while the lines are still garbled, instead of being
        // replaced by the summary at the next flush.
        if (!toldSpeed_ || !recorder_.Lines().Garbled()) Say(Summary());
    }

    // The run's series, made with its first readings and fitted as the current series is; the
    // axes titled by the columns where they have no titles yet, first, so that the run's later
    // readings join its step.
    void Begin(VellData::Columns rows) {
        // Fitted as the current series is: its S0, law or formula, coordinates and quantities.
        PointsText::Sheet sheet = document().SeriesSheet(document().CurrentIndex());
        // Only the points part of the sheet is replaced; the fit settings copied from the current
        // series stay.
        static_cast<VellData::Columns&>(sheet) = std::move(rows);
        sheet.name = run_;
        // These belong to the copied series: the run must be visible, and a range chosen for other
        // points does not apply to it.
        sheet.hidden = false;
        sheet.range = {};
        const Document::Titles titles = document().GetTitles();
        Document::Titles named = titles;
        // One title already given is enough to leave both alone.
        if (titles.x.empty() && titles.y.empty()) {
            named.x = Name(recorder_.Lines().X()).toStdString();
            named.y = Name(recorder_.Lines().Y()).toStdString();
        }
        // An untouched document's start point is no measurement: the run takes its place.
        if (Undo::Untouched()) {
            // ReplaceAll puts this sheet in place of the whole document, so titles and look must
            // travel in it.
            sheet.title = named.title, sheet.xTitle = named.x, sheet.yTitle = named.y;
            sheet.look = document().GetLook();
            Undo::ReplaceAll(Tr::tr("Measure %1").arg(QString::fromStdString(run_)), std::move(sheet));
        } else {
            if (named != titles) Undo::SetTitles(titles, named);
            Undo::MeasureStart(std::move(sheet));
        }
        // The new series is taken to be the current one. If no series holds its points, list_ is
        // null again and the next batch begins anew.
        list_ = document().Current().points;
        if (!RunSeries()) list_.reset();
        Say(Summary());
    }

    // A column as the window names it.
    QString Name(std::int32_t c) const {
        // The time is not a column of the lines, so it is dealt with before c serves as an index.
        // Columns count from 0: without a name, 2 is shown as "column 3".
        if (c == LiveLines::kTime) return Tr::tr("t, s");
        const auto& names = recorder_.Lines().Names();
        return static_cast<std::size_t>(c) < names.size() ? QString::fromStdString(names[static_cast<std::size_t>(c)]) : Tr::tr("column %1").arg(c + 1);
    }

    void Columns() {
        x_->clear();
        y_->clear();
        x_->addItem(Tr::tr("the time since Start, s"), LiveLines::kTime);
        for (std::int32_t c = 0; c < recorder_.Lines().Columns(); ++c) {
            x_->addItem(Name(c), c);
            y_->addItem(Name(c), c);
        }
        // Rows are looked up by their stored column, since the boxes differ: the time comes first
        // in x only, so column 0 is row 1 there and row 0 in y.
        x_->setCurrentIndex(x_->findData(recorder_.Lines().X()));
        y_->setCurrentIndex(y_->findData(recorder_.Lines().Y()));
    }

    // Another choice of columns: the run's series is made again of every reading in them.
    void Rechoose() {
        if (!recorder_.Lines().Decided() || (x_->currentData().toInt() == recorder_.Lines().X() && y_->currentData().toInt() == recorder_.Lines().Y())) return;
        // Waiting points go into the series under the old columns first; Choose then gives every
        // reading again and leaves none pending.
        Flush();
        VellData::Columns all = recorder_.Choose(x_->currentData().toInt(), y_->currentData().toInt());
        journaled_ = 0;
        // The journal takes the run again in its new columns, which stand for it from now on.
        Recovery::Journal::Begin(run_);
        // This comes before the branches below, which move the points out of `all`.
        Recovery::Journal::Append(all);
        const std::optional<std::size_t> s = RunSeries();
        if (s && document().AllSeries().size() == 1) {
            // The run is the document: its points are replaced, its titles and look kept.
            PointsText::Sheet sheet = document().Sheet();
            static_cast<VellData::Columns&>(sheet) = std::move(all);
            Undo::ReplaceAll(Tr::tr("Measure %1").arg(QString::fromStdString(run_)), std::move(sheet));
            // The replaced document has a new points object, and without this the next Flush would
            // take the run for undone.
            list_ = document().Current().points;
            return;
        }
        // Among other series the run's old one is removed and Begin makes it again. If the new
        // columns give no points, list_ stays null and the next batch makes the series.
        if (s) Undo::RemoveSeries(*s);
        list_.reset();
        if (!all.x.empty()) Begin(std::move(all));
    }

    QString Summary() const {
        // Before the first batch, or once the run is undone, there is no series and the count is
        // 0.
        const std::optional<std::size_t> s = list_ ? RunSeries() : std::nullopt;
        const std::int32_t points = s ? document().AllSeries()[*s].points->mn : 0;
        QString text = Tr::tr("%1: %2 points from %3").arg(QString::fromStdString(run_)).arg(points).arg(recorder_.PortName());
        if (const std::size_t skipped = recorder_.Lines().Skipped(); skipped > 0) text += Tr::tr("; lines that were no reading (a banner, a message, a cut line): %1").arg(skipped);
        return text + QStringLiteral(".");
    }

    void Say(const QString& text, bool wrong = false) {
        state_->setText(text);
        state_->setStyleSheet(wrong ? QStringLiteral("color: #b00020") : QString());
    }

    void Buttons() {
        // The port and speed are locked during a run, while the x and y boxes stay open to choice.
        start_->setEnabled(!running_);
        stop_->setEnabled(running_);
        ports_->setEnabled(!running_);
        speed_->setEnabled(!running_);
    }

    QComboBox *ports_, *speed_, *x_, *y_;
    QPushButton *start_, *stop_;
    QLabel* state_;
    LiveRecorder recorder_;
    QTimer flush_;
    bool running_ = false, toldSpeed_ = false;
    std::string run_;
    // Null until Begin has made the run's series.
    std::shared_ptr<VellData::Data> list_;
    std::size_t journaled_ = 0;
};

Pane* window = nullptr;

Pane& pane() {
    if (window == nullptr) {
        window = new Pane;
        // A run ends with the program: what it read is the document's.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { window->Stop(); });
    }
    return *window;
}

}  // namespace

void RegisterCommands() { HostMenus::AddCommand("Files.MeasureLive", Open); }

void Open() {
    // Asked before pane(), which makes the window and so would always leave the answer false.
    const bool first = window == nullptr;
    Pane& p = pane();
    Host::OpenKeptToolWindow(&p, QStringLiteral("Measure Live"), first);
    Host::Raise(p.window());
}

QWidget* Window() { return window; }

// Makes the window if there is none yet, but does not show it.
bool Start(const QString& port, qint32 baud) { return pane().Start(port, baud); }

void Stop() {
    if (window != nullptr) window->Stop();
}

bool Running() { return window != nullptr && window->Running(); }

}  // namespace LiveWindow
