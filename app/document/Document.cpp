#include "app/document/Document.h"

#include <QFileInfo>
#include <cmath>

#include "data/fit/ListPoints.h"

void Document::Series::Refit() { result = LineFit::Of(FitPoints::ListPoints(*points, range), request); }

Document::Document() : series_(1), fits_(1) { series_[0].Refit(); }

Document& Document::The() {
    static Document document;
    return document;
}

QString Document::Name() const { return path.isEmpty() ? untitled : QFileInfo(path).fileName(); }

void Document::OnChange(std::function<void(unsigned)> listener) { listeners_.push_back(std::move(listener)); }

void Document::Changed(unsigned changes) {
    for (const auto& listener : listeners_) listener(changes);
}

void Document::Refitted(std::size_t s, unsigned changes) {
    At(s).Refit();
    ++fits_;
    Changed(changes | kPoints);
}

void Document::CopySheet(PointsText::Sheet& into) const {
    const Series& s = Current();
    s.points->Values(into);
    into.s0 = s.request.s0;
    into.range = s.range;
    into.model = s.request.model;
    into.title = titles_.title;
    into.xTitle = titles_.x;
    into.yTitle = titles_.y;
    into.look = look_;
}

PointsText::Sheet Document::Sheet() const {
    PointsText::Sheet sheet;
    CopySheet(sheet);
    return sheet;
}

void Document::PointsAt(std::size_t s, const std::vector<std::int32_t>& positions, VellData::Columns& rows) const {
    series_[s].points->ValuesAt(positions, rows);
}

void Document::SetPoint(std::size_t s, std::int32_t at, double x, double y, bool fresh) {
    VellData::Data& d = *At(s).points;
    d.SetPos(at);
    d.p->x = x;
    d.p->y = y;
    if (fresh) d.SetFresh();
    else if (d.p->fresh) d.SetIn(true);
    Refitted(s, kPoints);
}

void Document::SetErrors(std::size_t s, std::int32_t at, double sy, double sx) {
    VellData::Data& d = *At(s).points;
    d.SetPos(at);
    d.SetErrors(sy, sx);
    Refitted(s, kPoints);
}

void Document::SetS0(std::size_t s, double s0) {
    At(s).request.s0 = s0;
    Refitted(s, kPoints);
}

void Document::SetIn(std::size_t s, const std::vector<std::int32_t>& positions, const std::vector<bool>& in) {
    At(s).points->SetInAt(positions, in);
    Refitted(s, kPoints);
}

void Document::SetRange(std::size_t s, const VellData::FitRange& range) {
    At(s).range = range;
    Refitted(s, kPoints);
}

void Document::SetModel(std::size_t s, LineFit::Model model) {
    At(s).request.model = model;
    Refitted(s, kPoints);
}

void Document::Insert(std::size_t s, std::int32_t after, const VellData::Columns& rows) {
    VellData::Data& d = *At(s).points;
    const std::vector<double>&x = rows.x, &y = rows.y;
    // One new point (0, 0) after the current one is the list's own AddPoint.
    if (x.size() == 1 && after == d.n && x[0] == 0 && y[0] == 0 && !std::signbit(x[0]) && !std::signbit(y[0]) && rows.sy.empty() &&
        rows.sx.empty() && rows.in.empty()) {
        d.AddPoint();
        d.SetFresh();
    } else {
        d.InsertAfter(after, rows);
    }
    Refitted(s, kPoints);
}

void Document::InsertAt(std::size_t s, const std::vector<std::int32_t>& positions, const VellData::Columns& rows) {
    At(s).points->InsertAt(positions, rows);
    Refitted(s, kPoints);
}

void Document::Remove(std::size_t s, const std::vector<std::int32_t>& positions, std::int32_t current) {
    VellData::Data& d = *At(s).points;
    // The current point alone is the list's own DelPoint.
    if (positions.size() == 1 && positions[0] == d.n) {
        d.DelPoint();
    } else {
        d.RemoveAt(positions);
        d.SetPos(current);
    }
    Refitted(s, kPoints);
}

void Document::GoTo(std::int32_t at) {
    VellData::Data& d = Points();
    if (at >= 1 && at <= d.mn) d.SetPos(at);
    Changed(kCursor);
}

void Document::SetTitles(const Titles& titles) {
    titles_ = titles;
    Changed(kTitles);
}

void Document::SetLook(const PointsText::Look& look) {
    look_ = look;
    Changed(kLook);
}

void Document::Loaded(const PointsText::Sheet& sheet) {
    if (sheet.s0) series_[current_].request.s0 = *sheet.s0;
    series_[current_].range = sheet.range;
    series_[current_].request.model = sheet.model;
    titles_ = {sheet.title, sheet.xTitle, sheet.yTitle};
    if (sheet.look) look_ = *sheet.look;
}

void Document::Replace(const PointsText::Sheet& sheet) {
    Points().Replace(sheet);
    Loaded(sheet);
    Refitted(current_, kTitles | kLook | kReplaced);
}

void Document::Take(PointsText::Sheet&& sheet) {
    Points().Replace(sheet);
    static_cast<VellData::Columns&>(sheet) = {};
    Loaded(sheet);
    Refitted(current_, kTitles | kLook | kReplaced);
}

void Document::Load(const VellData::Columns& points, std::optional<double> s0) {
    Points().Replace(points);
    if (s0) series_[current_].request.s0 = *s0;
    series_[current_].range = {};
    Refitted(current_, kReplaced);
}
