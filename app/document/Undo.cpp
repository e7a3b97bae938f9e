#include "app/document/Undo.h"

#include <QCoreApplication>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "app/document/VellMain.h"
#include "framework/HostMenus.h"

namespace Undo {

namespace {

// The texts of these windows and messages, in the language the windows speak.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Undo)
};

enum StepId { kPointId = 1, kS0Id = 2, kTitlesId = 3, kErrorsId = 4 };

// A visit to a field lasts while the keyboard focus stays where it is and nothing else is done.
int visit = 0;

bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void endVisit() { ++visit; }

class PointStep : public QUndoCommand {
public:
    PointStep(std::int32_t at, double x, double y, bool merging)
        : at_(at), x_{VellMain::List().p->x, x}, y_{VellMain::List().p->y, y}, visit_(merging ? visit : -1) {
        setText(Tr::tr("Edit Point %1").arg(at));
    }
    int id() const override { return kPointId; }
    void redo() override { VellMain::ApplyPoint(at_, x_[1], y_[1]); }
    void undo() override { VellMain::ApplyPoint(at_, x_[0], y_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const PointStep*>(other);
        if (visit_ < 0 || o->visit_ != visit_ || o->at_ != at_) return false;
        x_[1] = o->x_[1];
        y_[1] = o->y_[1];
        setObsolete(same(x_[0], x_[1]) && same(y_[0], y_[1]));
        return true;
    }

private:
    std::int32_t at_;
    double x_[2], y_[2];  // before, after
    int visit_;
};

class ErrorsStep : public QUndoCommand {
public:
    ErrorsStep(std::int32_t at, double sy, double sx) : at_(at), sy_{VellMain::List().p->sy, sy}, sx_{VellMain::List().p->sx, sx} {
        setText(Tr::tr("Edit Errors of Point %1").arg(at));
    }
    int id() const override { return kErrorsId; }
    void redo() override { VellMain::ApplyErrors(at_, sy_[1], sx_[1]); }
    void undo() override { VellMain::ApplyErrors(at_, sy_[0], sx_[0]); }

private:
    std::int32_t at_;
    double sy_[2], sx_[2];  // before, after
};

class S0Step : public QUndoCommand {
public:
    S0Step(double s0, bool merging) : s0_{VellMain::view->s0, s0}, visit_(merging ? visit : -1) { setText(Tr::tr("Edit S0")); }
    int id() const override { return kS0Id; }
    void redo() override { VellMain::ApplyS0(s0_[1]); }
    void undo() override { VellMain::ApplyS0(s0_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const S0Step*>(other);
        if (visit_ < 0 || o->visit_ != visit_) return false;
        s0_[1] = o->s0_[1];
        setObsolete(same(s0_[0], s0_[1]));
        return true;
    }

private:
    double s0_[2];
    int visit_;
};

class TitlesStep : public QUndoCommand {
public:
    TitlesStep(VellMain::Titles before, VellMain::Titles after) : titles_{std::move(before), std::move(after)}, visit_(visit) {
        setText(Tr::tr("Edit Titles"));
    }
    int id() const override { return kTitlesId; }
    void redo() override { VellMain::ApplyTitles(titles_[1]); }
    void undo() override { VellMain::ApplyTitles(titles_[0]); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const TitlesStep*>(other);
        if (o->visit_ != visit_) return false;
        titles_[1] = o->titles_[1];
        setObsolete(titles_[0] == titles_[1]);
        return true;
    }

private:
    VellMain::Titles titles_[2];  // before, after
    int visit_;
};

class InsertStep : public QUndoCommand {
public:
    InsertStep(std::int32_t after, PointsText::Sheet rows) : after_(after), rows_(std::move(rows)) {
        setText(rows_.x.size() == 1 ? Tr::tr("Add Point") : Tr::tr("Insert %1 Points").arg(rows_.x.size()));
    }
    void redo() override { VellMain::ApplyInsert(after_, rows_); }
    void undo() override {
        std::vector<std::int32_t> positions(rows_.x.size());
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = after_ + 1 + static_cast<std::int32_t>(i);
        VellMain::ApplyRemove(positions, std::max(after_, 1));
    }

private:
    std::int32_t after_;
    PointsText::Sheet rows_;
};

class RemoveStep : public QUndoCommand {
public:
    explicit RemoveStep(std::vector<std::int32_t> positions) : positions_(std::move(positions)) {
        VellMain::PointsAt(positions_, rows_);
        current_ = std::min<std::int32_t>(positions_.front(), VellMain::List().mn - static_cast<std::int32_t>(positions_.size()));
        setText(positions_.size() == 1 ? Tr::tr("Remove Point") : Tr::tr("Remove %1 Points").arg(positions_.size()));
    }
    void redo() override { VellMain::ApplyRemove(positions_, current_); }
    void undo() override { VellMain::ApplyInsertAt(positions_, rows_); }

private:
    std::vector<std::int32_t> positions_;
    PointsText::Sheet rows_;
    std::int32_t current_ = 1;
};

class ReplaceStep : public QUndoCommand {
public:
    ReplaceStep(const QString& text, PointsText::Sheet before, PointsText::Sheet after) : sheets_{std::move(before), std::move(after)} { setText(text); }
    void redo() override { VellMain::ApplySheet(sheets_[1]); }
    void undo() override { VellMain::ApplySheet(sheets_[0]); }

private:
    PointsText::Sheet sheets_[2];  // before, after
};

void push(QUndoCommand* step, bool merging) {
    Stack().push(step);
    if (!merging) endVisit();
}

void undo() {
    Stack().undo();
    endVisit();
}

void redo() {
    Stack().redo();
    endVisit();
}

}  // namespace

QUndoStack& Stack() {
    static QUndoStack* stack = [] {
        auto* s = new QUndoStack(qApp);
        QObject::connect(qApp, &QApplication::focusChanged, s, [] { endVisit(); });
        return s;
    }();
    return *stack;
}

void RegisterCommands() {
    HostMenus::AddCommand("Edit.Undo", undo);
    HostMenus::AddCommand("Edit.Redo", redo);
}

void SetPoint(std::int32_t at, double x, double y) { push(new PointStep(at, x, y, true), true); }

void SetPointOnce(std::int32_t at, double x, double y) {
    VellMain::GoTo(at);
    push(new PointStep(at, x, y, false), false);
}

void SetS0(double s0) { push(new S0Step(s0, true), true); }

void SetS0Once(double s0) { push(new S0Step(s0, false), false); }

void SetTitles(const VellMain::Titles& before, const VellMain::Titles& after) { push(new TitlesStep(before, after), true); }

void SetErrors(std::int32_t at, double sy, double sx) {
    VellMain::GoTo(at);
    push(new ErrorsStep(at, sy, sx), false);
}

void InsertPoints(std::int32_t after, PointsText::Sheet rows) {
    if (rows.x.empty() || rows.x.size() != rows.y.size()) return;
    push(new InsertStep(after, std::move(rows)), false);
}

void RemovePoints(std::vector<std::int32_t> positions) {
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const std::int32_t count = VellMain::List().mn;
    positions.erase(std::remove_if(positions.begin(), positions.end(), [count](std::int32_t at) { return at < 1 || at > count; }),
                    positions.end());
    // The list keeps at least one point.
    if (static_cast<std::int32_t>(positions.size()) >= count) positions.erase(positions.begin());
    if (positions.empty()) return;
    push(new RemoveStep(std::move(positions)), false);
}

void ReplaceAll(const QString& text, PointsText::Sheet sheet) {
    push(new ReplaceStep(text, VellMain::CurrentSheet(), std::move(sheet)), false);
}

void Clear(bool unsaved) {
    Stack().clear();
    if (unsaved) Stack().resetClean();
    endVisit();
}

}  // namespace Undo
