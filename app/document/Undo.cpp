/*
 * Turns edits of the shared document into commands on one QUndoStack, so that doing, undoing and
 * redoing an edit go through the same Document setters. A function below builds a step, which
 * captures the old value while the document still holds it, and hands it to push(); the stack then
 * calls redo(), and that call makes the change for the first time. The counter `visit` ties typed
 * edits together: a step keeps the number in force when it was built and merges only with one
 * bearing the same number, while live readings merge by point count. Point positions start at 1,
 * series indexes at 0.
 */
#include "app/document/Undo.h"

#include <QCoreApplication>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "data/fit/FitLaw.h"
#include "data/points/SameBits.h"
#include "framework/HostMenus.h"

namespace Undo {

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Undo)
};

// Qt calls mergeWith() only when the step on top of the stack has the same id as the new one and
// that id is not -1. One id per class is therefore what makes the static_casts in the mergeWith()
// overrides valid. Steps that do not override id() keep -1 and never merge.
enum StepId { kPointId = 1, kS0Id = 2, kTitlesId = 3, kErrorsId = 4, kFormulaId = 5, kQuantitiesId = 6, kLookId = 7, kMeasureId = 8 };

// A visit to a field lasts while the keyboard focus stays where it is and nothing else is done.
int visit = 0;

Document& document() { return Document::The(); }

// Steps already on the stack keep their old number, so raising the counter is enough to close them
// to further typing.
void endVisit() { ++visit; }

// A step on one series of the document: the current one when it was made, which it makes
// current again before it acts.
class SeriesStep : public QUndoCommand {
protected:
    // Initialised before the members of the derived steps, so it names the series whose old values
    // they go on to capture.
    std::size_t series_ = document().CurrentIndex();
    // Called as an argument of a Document setter, so the series is current again before the setter
    // runs. The stack undoes in reverse order, so series added or removed by later steps are
    // already put back and the index still fits.
    std::size_t On() const {
        document().SetCurrent(series_);
        return series_;
    }
};

class PointStep : public SeriesStep {
public:
    // The old values are read from the current point, not looked up by `at`, so `at` must be the
    // current point when the step is built. A visit of -1 marks a step that stands alone; it
    // cannot match, as `visit` counts up from 0.
    PointStep(std::int32_t at, double x, double y, bool merging)
        : at_(at), x_{document().Points().p->x, x}, y_{document().Points().p->y, y}, fresh_(document().Points().p->fresh),
          visit_(merging ? visit : -1) {
        setText(Tr::tr("Edit Point %1").arg(at));
    }
    int id() const override { return kPointId; }
    void redo() override { document().SetPoint(On(), at_, x_[1], y_[1]); }
    void undo() override { document().SetPoint(On(), at_, x_[0], y_[0], fresh_); }
    // The older step keeps its before values and takes the newer one's after values: typing 1, 12
    // and 12.5 over 3 leaves a single step from 3 to 12.5. The newer step has already run its
    // redo(), so nothing is applied to the document here.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const PointStep*>(other);
        if (visit_ < 0 || o->visit_ != visit_ || o->at_ != at_ || o->series_ != series_) return false;
        x_[1] = o->x_[1];
        y_[1] = o->y_[1];
        // Typing a point just added takes it into the fit, whatever its values.
        setObsolete(VellData::SameBits(x_[0], x_[1]) && VellData::SameBits(y_[0], y_[1]) && !fresh_);
        return true;
    }

private:
    std::int32_t at_;
    double x_[2], y_[2];  // before, after
    bool fresh_;          // the point was just added: undone, it is again
    int visit_;
};

class ErrorsStep : public SeriesStep {
public:
    // Like PointStep, reads the old errors from the current point, so the caller has to go to `at`
    // first.
    ErrorsStep(std::int32_t at, double sy, double sx) : at_(at), sy_{document().Points().p->sy, sy}, sx_{document().Points().p->sx, sx} {
        setText(Tr::tr("Edit Errors of Point %1").arg(at));
    }
    // mergeWith() is not overridden and the inherited one refuses, so two edits of errors in a row
    // stay two steps in spite of the shared id.
    int id() const override { return kErrorsId; }
    void redo() override { document().SetErrors(On(), at_, sy_[1], sx_[1]); }
    void undo() override { document().SetErrors(On(), at_, sy_[0], sx_[0]); }

private:
    std::int32_t at_;
    double sy_[2], sx_[2];  // before, after
};

class S0Step : public SeriesStep {
public:
    S0Step(const VellData::CommonError& s0, bool merging) : s0_{document().Current().S0(), s0}, visit_(merging ? visit : -1) { setText(Tr::tr("Edit S0")); }
    int id() const override { return kS0Id; }
    void redo() override { document().SetS0(On(), s0_[1]); }
    void undo() override { document().SetS0(On(), s0_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const S0Step*>(other);
        if (visit_ < 0 || o->visit_ != visit_ || o->series_ != series_) return false;
        s0_[1] = o->s0_[1];
        // Both the value and the percentage must be back where the visit began before the step
        // counts as no change.
        setObsolete(VellData::SameBits(s0_[0].s0, s0_[1].s0) && VellData::SameBits(s0_[0].percent, s0_[1].percent));
        return true;
    }

private:
    VellData::CommonError s0_[2];
    int visit_;
};

// A step of the document from one value to another, set by `set`: the titles, the look (the
// file keeps it, so it is a change like any other). Typed into a field, a visit's keystrokes are
// one step.
template <class Value, void (Document::*set)(const Value&), int kId>
class DocumentStep : public QUndoCommand {
public:
    // The visit is taken without a merging flag, so such a step stays open to merging until the
    // counter moves on.
    DocumentStep(Value before, Value after, const QString& text) : values_{std::move(before), std::move(after)}, visit_(visit) { setText(text); }
    int id() const override { return kId; }
    void redo() override { (document().*set)(values_[1]); }
    void undo() override { (document().*set)(values_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const DocumentStep*>(other);
        if (o->visit_ != visit_) return false;
        values_[1] = o->values_[1];
        // A value changed from A to B and back to A within a visit leaves nothing to undo; the
        // stack deletes a step marked obsolete, so no empty entry stays in the menu.
        setObsolete(values_[0] == values_[1]);
        return true;
    }

private:
    Value values_[2];  // before, after
    int visit_;
};
using TitlesStep = DocumentStep<Document::Titles, &Document::SetTitles, kTitlesId>;
using LookStep = DocumentStep<PointsText::Look, &Document::SetLook, kLookId>;

class InsertStep : public SeriesStep {
public:
    InsertStep(std::int32_t after, VellData::Columns rows) : after_(after), rows_(std::move(rows)) {
        // Counts rows_ and not `rows`, which has been moved from by now.
        setText(rows_.x.size() == 1 ? Tr::tr("Add Point") : Tr::tr("Insert %1 Points").arg(rows_.x.size()));
    }
    void redo() override { document().Insert(On(), after_, rows_); }
    void undo() override {
        std::vector<std::int32_t> positions(rows_.x.size());
        // The inserted rows lie directly behind after_: with after_ 3 and two rows, positions 4
        // and 5 are removed and point 3 becomes current. Rows inserted at the front have after_ 0,
        // where the current point is raised to 1.
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = after_ + 1 + static_cast<std::int32_t>(i);
        document().Remove(On(), positions, std::max(after_, 1));
    }

private:
    std::int32_t after_;
    VellData::Columns rows_;
};

class RemoveStep : public SeriesStep {
public:
    explicit RemoveStep(std::vector<std::int32_t> positions) : positions_(std::move(positions)) {
        // Copies the rows out before the first redo() deletes them; undo() has no other source for
        // them.
        document().PointsAt(series_, positions_, rows_);
        // Needs ascending positions, as front() is taken for the first one removed. The second
        // term is the number of points left, which keeps the result inside the shortened list: of
        // 10 points, removing 4 and 7 gives min(4, 8) = 4, and removing 9 and 10 gives min(9, 8) =
        // 8.
        current_ = std::min<std::int32_t>(positions_.front(), document().Points().mn - static_cast<std::int32_t>(positions_.size()));
        setText(positions_.size() == 1 ? Tr::tr("Remove Point") : Tr::tr("Remove %1 Points").arg(positions_.size()));
    }
    void redo() override { document().Remove(On(), positions_, current_); }
    // The positions are those of the full list before the removal, so they say where each row
    // belongs in the restored one.
    void undo() override { document().InsertAt(On(), positions_, rows_); }

private:
    std::vector<std::int32_t> positions_;
    VellData::Columns rows_;
    std::int32_t current_ = 1;
};

// The new state is one flag repeated, the old one a flag for each point, so undoing restores a
// mixed selection: if point 2 was in and point 3 out, leaving out both and undoing gives in and
// out again.
class InStep : public SeriesStep {
public:
    // `before`: the points' flags as they are.
    InStep(std::vector<std::int32_t> positions, bool in, std::vector<bool> before)
        : positions_(std::move(positions)), after_(positions_.size(), in), before_(std::move(before)) {
        const auto count = static_cast<int>(positions_.size());
        if (count == 1) setText(in ? Tr::tr("Bring Back Point %1").arg(positions_[0]) : Tr::tr("Leave Out Point %1").arg(positions_[0]));
        else setText(in ? Tr::tr("Bring Back %1 Points").arg(count) : Tr::tr("Leave Out %1 Points").arg(count));
    }
    void redo() override { document().SetIn(On(), positions_, after_); }
    void undo() override { document().SetIn(On(), positions_, before_); }

private:
    std::vector<std::int32_t> positions_;
    std::vector<bool> after_, before_;
};

// A step of the current series from one value to another, set by `set`: its fit's range, its
// coordinates.
template <class Value, void (Document::*set)(std::size_t, const Value&)>
class SeriesValueStep : public SeriesStep {
public:
    SeriesValueStep(Value before, Value after, const QString& text) : values_{std::move(before), std::move(after)} { setText(text); }
    void redo() override { (document().*set)(On(), values_[1]); }
    void undo() override { (document().*set)(On(), values_[0]); }

private:
    Value values_[2];  // before, after
};
using RangeStep = SeriesValueStep<VellData::FitRange, &Document::SetRange>;
using CoordinatesStep = SeriesValueStep<Coordinates::Asked, &Document::SetCoordinates>;

class ModelStep : public SeriesStep {
public:
    explicit ModelStep(LineFit::Model model) : models_{document().Current().request.model, model}, formula_(document().Current().formula) {
        setText(Tr::tr("Fit %1").arg(QString::fromUtf8(FitLaw::Equation(model))));
    }
    void redo() override { document().SetModel(On(), models_[1]); }
    // Hands back the former formula along with the law, since the law alone would not restore a
    // fit that was made with a formula.
    void undo() override { document().SetModel(On(), models_[0], formula_); }

private:
    LineFit::Model models_[2];  // before, after
    std::string formula_;       // the formula fitted before, if one was
};

// A formula of one's own, its starts and held values, as a series has them.
struct FormulaState {
    std::string formula;
    ParameterList::Values start, hold;
    // Decides both whether an edit is worth a step and whether a merged step has returned to its
    // start; a field added to this struct takes part in both.
    bool operator==(const FormulaState&) const = default;
};

FormulaState formulaOf(const Document::Series& s) { return {s.formula, s.start, s.hold}; }

class FormulaStep : public SeriesStep {
public:
    FormulaStep(FormulaState after, bool merging) : states_{formulaOf(document().Current()), std::move(after)}, visit_(merging ? visit : -1) {
        // SetFormula makes no step for an unchanged state, so when the formulas are equal the
        // difference lies in the starts or held values.
        setText(states_[0].formula == states_[1].formula ? Tr::tr("Edit Parameters") : Tr::tr("Fit y = %1").arg(QString::fromStdString(states_[1].formula)));
    }
    int id() const override { return kFormulaId; }
    void redo() override { set(states_[1]); }
    void undo() override { set(states_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const FormulaStep*>(other);
        if (visit_ < 0 || o->visit_ != visit_ || o->series_ != series_) return false;
        states_[1] = o->states_[1];
        // The newer step named itself after its own formula, so after typing a, a* and a*x the
        // menu offers "Fit y = a*x" and not "Fit y = a".
        setText(o->text());
        setObsolete(states_[0] == states_[1]);
        return true;
    }

private:
    void set(const FormulaState& state) const { document().SetFormula(On(), state.formula, state.start, state.hold); }
    FormulaState states_[2];  // before, after
    int visit_;
};

class QuantitiesStep : public SeriesStep {
public:
    explicit QuantitiesStep(std::vector<Quantity::Asked> after) : lists_{document().Current().quantities, std::move(after)}, visit_(visit) {
        setText(Tr::tr("Edit Quantities"));
    }
    int id() const override { return kQuantitiesId; }
    void redo() override { document().SetQuantities(On(), lists_[1]); }
    void undo() override { document().SetQuantities(On(), lists_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const QuantitiesStep*>(other);
        if (o->visit_ != visit_ || o->series_ != series_) return false;
        // Whole lists are kept rather than single entries, so adding, changing and deleting
        // entries during one visit fold into one step.
        lists_[1] = o->lists_[1];
        setObsolete(lists_[0] == lists_[1]);
        return true;
    }

private:
    std::vector<Quantity::Asked> lists_[2];  // before, after
    int visit_;
};

class AddSeriesStep : public QUndoCommand {
public:
    // The number of series before the step is the index the new one will get: with 3 series, at_
    // is 3. The same index serves for taking it away again.
    explicit AddSeriesStep(PointsText::Sheet series) : series_(std::move(series)), at_(document().AllSeries().size()) {
        setText(Tr::tr("Add Series %1").arg(QString::fromStdString(series_.name)));
    }
    void redo() override { document().InsertSeries(at_, series_); }
    void undo() override { document().RemoveSeries(at_); }

private:
    PointsText::Sheet series_;
    std::size_t at_;
};

// A run's series added with its first readings, or readings appended to it; each later batch
// of the run merges in.
class MeasureStep : public QUndoCommand {
public:
    // from_ stays 0, as a new series has no points before its first batch; mergeWith() counts on
    // that.
    explicit MeasureStep(PointsText::Sheet series) : adds_(true), at_(document().AllSeries().size()), series_(std::move(series)) { Name(); }
    MeasureStep(std::size_t s, VellData::Columns rows) : adds_(false), at_(s), from_(document().AllSeries()[s].points->mn) {
        // Fills only the Columns part of the sheet; the name is set separately and serves the
        // step's text.
        static_cast<VellData::Columns&>(series_) = std::move(rows);
        series_.name = document().AllSeries()[s].name;
        Name();
    }
    int id() const override { return kMeasureId; }
    void redo() override {
        if (adds_) document().InsertSeries(at_, series_);
        else document().Append(at_, series_);
    }
    void undo() override {
        if (adds_) return document().RemoveSeries(at_);
        std::vector<std::int32_t> positions(series_.x.size());
        // With 5 points before the batch and 3 readings in it, this gives positions 6, 7 and 8.
        std::iota(positions.begin(), positions.end(), from_ + 1);
        document().Remove(at_, positions, std::max(from_, 1));
    }
    // A batch merges when it continues exactly where this step's readings end: a run added with 5
    // readings has from_ 0 and size 5, so it takes a batch whose from_ is 5, then one whose from_
    // is the new total. A step that adds a series is refused, so a new run never joins an earlier
    // one. The visit plays no part, since MeasureMore ends it after each batch.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const MeasureStep*>(other);
        if (o->adds_ || o->at_ != at_ || o->from_ != from_ + static_cast<std::int32_t>(series_.x.size())) return false;
        series_.x.insert(series_.x.end(), o->series_.x.begin(), o->series_.x.end());
        series_.y.insert(series_.y.end(), o->series_.y.begin(), o->series_.y.end());
        return true;
    }

private:
    void Name() { setText(Tr::tr("Measure %1").arg(QString::fromStdString(series_.name))); }
    bool adds_;
    std::size_t at_;
    std::int32_t from_ = 0;  // the points before the appended ones
    PointsText::Sheet series_;
};

class RemoveSeriesStep : public QUndoCommand {
public:
    // Takes the whole series as a sheet while it still exists, which is what undo() inserts again.
    explicit RemoveSeriesStep(std::size_t s) : series_(document().SeriesSheet(s)), at_(s) {
        setText(Tr::tr("Remove Series %1").arg(QString::fromStdString(series_.name)));
    }
    void redo() override { document().RemoveSeries(at_); }
    void undo() override { document().InsertSeries(at_, series_); }

private:
    PointsText::Sheet series_;
    std::size_t at_;
};

class SeriesNameStep : public QUndoCommand {
public:
    SeriesNameStep(std::size_t s, std::string name) : names_{document().AllSeries()[s].name, std::move(name)}, at_(s) { setText(Tr::tr("Rename Series")); }
    void redo() override { document().SetName(at_, names_[1]); }
    void undo() override { document().SetName(at_, names_[0]); }

private:
    std::string names_[2];  // before, after
    std::size_t at_;
};

class SeriesShownStep : public QUndoCommand {
public:
    SeriesShownStep(std::size_t s, bool shown) : shown_(shown), at_(s) { setText(shown ? Tr::tr("Show Series") : Tr::tr("Hide Series")); }
    void redo() override { document().SetShown(at_, shown_); }
    // The opposite of shown_ is the old state only because SetSeriesShown makes no step when the
    // flag would not change.
    void undo() override { document().SetShown(at_, !shown_); }

private:
    bool shown_;
    std::size_t at_;
};

class ReplaceStep : public QUndoCommand {
public:
    ReplaceStep(const QString& text, PointsText::Sheet before, PointsText::Sheet after) : sheets_{std::move(before), std::move(after)} { setText(text); }
    void redo() override { document().Replace(sheets_[1]); }
    void undo() override { document().Replace(sheets_[0]); }

private:
    PointsText::Sheet sheets_[2];  // before, after
};

// The positions in the list, ascending, each once.
std::vector<std::int32_t> existing(std::vector<std::int32_t> positions) {
    // Sorting comes first because unique() drops only neighbouring repeats. With 5 points, {7, 3,
    // 3, 0, 1} becomes {1, 3}. RemoveStep relies on this order.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const std::int32_t count = document().Points().mn;
    positions.erase(std::remove_if(positions.begin(), positions.end(), [count](std::int32_t at) { return at < 1 || at > count; }),
                    positions.end());
    return positions;
}

// The flags of the points at the positions, in the fit or not.
std::vector<bool> flagsAt(const std::vector<std::int32_t>& positions) {
    VellData::Columns rows;
    document().PointsAt(document().CurrentIndex(), positions, rows);
    std::vector<bool> in(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) in[i] = rows.In(i);
    return in;
}

// The stack owns the step from here on, runs its redo() at once and may delete it after a merge,
// so `step` must not be used afterwards. Qt does not try a merge when the stack stands at its
// clean mark, so the first keystroke after a save begins a new step.
void push(QUndoCommand* step, bool merging) {
    Stack().push(step);
    if (!merging) endVisit();
}

void undo() {
    // Undoing leaves an earlier step on top, possibly of the same visit. Ending the visit stops
    // the next keystroke from being merged into it.
    Stack().undo();
    endVisit();
}

void redo() {
    Stack().redo();
    endVisit();
}

}  // namespace

QUndoStack& Stack() {
    // Made on first use and owned by qApp, so the application object must exist before the first
    // call.
    static QUndoStack* stack = [] {
        auto* s = new QUndoStack(qApp);
        // Any move of the keyboard focus ends the visit, which is how typing in one field is kept
        // apart from typing in the next.
        QObject::connect(qApp, &QApplication::focusChanged, s, [] { endVisit(); });
        return s;
    }();
    return *stack;
}

void RegisterCommands() {
    HostMenus::AddCommand("Edit.Undo", undo);
    HostMenus::AddCommand("Edit.Redo", redo);
}

// Does not move to `at`, so it must already be the current point, as it is for PointStep's old
// values.
void SetPoint(std::int32_t at, double x, double y) { push(new PointStep(at, x, y, true), true); }

void SetPointOnce(std::int32_t at, double x, double y) {
    // Has to come before the step is built, which reads the old values from the current point.
    document().GoTo(at);
    push(new PointStep(at, x, y, false), false);
}

void SetS0(const VellData::CommonError& s0) { push(new S0Step(s0, true), true); }

// The 0 is the percentage part of the common error, so a percentage set earlier is cleared along
// with the change of S0.
void SetS0Once(double s0) { push(new S0Step({s0, 0}, false), false); }

void SetTitles(const Document::Titles& before, const Document::Titles& after) { push(new TitlesStep(before, after, Tr::tr("Edit Titles")), true); }

void SetLook(const PointsText::Look& look) {
    if (look == document().GetLook()) return;
    push(new LookStep(document().GetLook(), look, Tr::tr("Change the Plot's Look")), true);
}

void SetErrors(std::int32_t at, double sy, double sx) {
    document().GoTo(at);
    push(new ErrorsStep(at, sy, sx), false);
}

void InsertPoints(std::int32_t after, VellData::Columns rows) {
    // Empty rows, or x and y of unequal length, leave the document and the stack as they are.
    if (rows.x.empty() || rows.x.size() != rows.y.size()) return;
    push(new InsertStep(after, std::move(rows)), false);
}

void RemovePoints(std::vector<std::int32_t> positions) {
    // Repeats and stray positions must be gone before the count is compared with the number of
    // points. With 3 points, {1, 2, 3} becomes {2, 3}; with a single point, {1} becomes empty and
    // no step is made.
    positions = existing(std::move(positions));
    // The list keeps at least one point.
    if (static_cast<std::int32_t>(positions.size()) >= document().Points().mn) positions.erase(positions.begin());
    if (positions.empty()) return;
    push(new RemoveStep(std::move(positions)), false);
}

void SetIn(std::vector<std::int32_t> positions, bool in) {
    positions = existing(std::move(positions));
    if (positions.empty()) return;
    // Read before `positions` is moved into the step and before the step changes the flags.
    std::vector<bool> before = flagsAt(positions);
    push(new InStep(std::move(positions), in, std::move(before)), false);
}

void ToggleIn(std::vector<std::int32_t> positions) {
    positions = existing(std::move(positions));
    if (positions.empty()) return;
    std::vector<bool> before = flagsAt(positions);
    // One point still in the fit is enough to make the whole selection go out: flags in, out, out
    // give out for the three, and a second toggle brings the three back in.
    const bool anyIn = std::find(before.begin(), before.end(), true) != before.end();
    push(new InStep(std::move(positions), !anyIn, std::move(before)), false);
}

void SetRange(const VellData::FitRange& range) {
    // An unchanged range makes no step, which also spares the steps that could still be redone,
    // since a push discards them.
    if (range == document().Current().range) return;
    push(new RangeStep(document().Current().range, range, range.Whole() ? Tr::tr("Fit Every X") : Tr::tr("Set Fit Range")), false);
}

void SetModel(LineFit::Model model) {
    // The same law is still a change while a formula is fitted in its place, so both have to be
    // compared.
    if (model == document().Current().request.model && document().Current().formula.empty()) return;
    push(new ModelStep(model), false);
}

void SetFormula(const std::string& formula, const ParameterList::Values& start, const ParameterList::Values& hold, bool merging) {
    FormulaState after{formula, start, hold};
    // Compared with the document as the last keystroke left it, not as the visit began. Typing "a"
    // and erasing it makes two steps, which merge and then cancel in mergeWith().
    if (after == formulaOf(document().Current())) return;
    push(new FormulaStep(std::move(after), merging), merging);
}

void SetCoordinates(const Coordinates::Asked& coordinates) {
    if (coordinates == document().Current().coordinates) return;
    push(new CoordinatesStep(document().Current().coordinates, coordinates, Tr::tr("Set Coordinates")), false);
}

void SetQuantities(const std::vector<Quantity::Asked>& quantities) {
    if (quantities == document().Current().quantities) return;
    push(new QuantitiesStep(quantities), true);
}

void AddSeries(PointsText::Sheet series) {
    // At the limit the series is dropped without a step or a message, so a caller that must know
    // has to compare the number of series itself.
    if (document().AllSeries().size() >= static_cast<std::size_t>(PointsText::kMostSeries)) return;
    push(new AddSeriesStep(std::move(series)), false);
}

void MeasureStart(PointsText::Sheet series) {
    if (document().AllSeries().size() >= static_cast<std::size_t>(PointsText::kMostSeries)) return;
    push(new MeasureStep(std::move(series)), false);
}

void MeasureMore(std::size_t s, VellData::Columns rows) {
    // The series may have gone since the last batch; the index is tested before the step's
    // constructor reads that series.
    if (s >= document().AllSeries().size() || rows.x.empty()) return;
    // Pushed as not merging, which only ends the typing visit; the batches still join through
    // MeasureStep's own test.
    push(new MeasureStep(s, std::move(rows)), false);
}

void RemoveSeries(std::size_t s) {
    if (document().AllSeries().size() <= 1 || s >= document().AllSeries().size()) return;
    push(new RemoveSeriesStep(s), false);
}

void SetSeriesName(std::size_t s, const std::string& name) {
    if (s >= document().AllSeries().size() || document().AllSeries()[s].name == name) return;
    push(new SeriesNameStep(s, name), false);
}

void SetSeriesShown(std::size_t s, bool shown) {
    if (s >= document().AllSeries().size() || document().AllSeries()[s].shown == shown) return;
    push(new SeriesShownStep(s, shown), false);
}

void ReplaceAll(const QString& text, PointsText::Sheet sheet) {
    // The present sheet is taken here, before push() runs the step and replaces it.
    push(new ReplaceStep(text, document().Sheet(), std::move(sheet)), false);
}

bool Untouched() {
    // count() includes steps that were undone but can be redone, so a document brought back to its
    // start by undoing still counts as touched.
    if (Stack().count() != 0 || document().AllSeries().size() != 1 || document().AllSeries()[0].points->mn != 1) return false;
    VellData::Columns first;
    document().PointsAt(0, {1}, first);
    // A lone point at (0, 0) that has been given an error of its own no longer passes for the
    // start point.
    return first.x[0] == 0 && first.y[0] == 0 && !VellData::Given(first.Sy(0)) && !VellData::Given(first.Sx(0));
}

void Clear(bool unsaved) {
    Stack().clear();
    // clear() leaves the stack marked clean, so the mark can only be taken away after it.
    if (unsaved) Stack().resetClean();
    endVisit();
}

}  // namespace Undo
