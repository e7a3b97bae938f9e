#include "data/points/VellData.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace VellData {

namespace {

constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kLargestBlock = std::size_t{1} << 16;

}  // namespace

Data::Data() {
    fp = Allocate();
    fp->next = Allocate();
    p = fp->next;
    n = 1;
    mn = 1;
}

Point* Data::Allocate() {
    if (freeList_ != nullptr) {
        Point* q = freeList_;
        freeList_ = q->next;
        *q = Point{};
        return q;
    }
    if (usedInLastBlock_ == lastBlockSize_) {
        lastBlockSize_ = std::min(std::max(kFirstBlock, lastBlockSize_ * 2), kLargestBlock);
        blocks_.push_back(NewBlock(lastBlockSize_));
        usedInLastBlock_ = 0;
    }
    return new (&blocks_.back()[usedInLastBlock_++]) Point;
}

// An edit calls this with -1 before and +1 after the change, because the left-out counters depend
// on the flag and the errors together.
void Data::Count(const Point& q, std::int32_t sign) {
    if (Given(q.sy)) withSy_ += sign;
    if (Given(q.sx)) withSx_ += sign;
    if (q.in) return;
    leftOut_ += sign;
    if (Given(q.sy)) leftOutWithSy_ += sign;
    if (Given(q.sx)) leftOutWithSx_ += sign;
}

// For records not yet counted: nothing is subtracted first, so a point already in the counters
// would be counted twice. The link is left to the caller.
void Data::Take(Point& q, const Columns& points, std::size_t i) {
    q.x = points.x[i];
    q.y = points.y[i];
    q.sy = points.Sy(i);
    q.sx = points.Sx(i);
    q.in = points.In(i);
    q.fresh = false;
    Count(q, +1);
}

// The caller unlinks q first, since its link is overwritten here to join the free list.
void Data::Release(Point* q) {
    Count(*q, -1);
    q->next = freeList_;
    freeList_ = q;
}

// The chain can only be walked towards lower positions, so a higher target starts again from the
// head. A target above mn + 1 ends on the head, one below 0 at position 0 with p null.
void Data::SetPos(std::int32_t target) {
    if (target > n) {
        p = fp;
        n = mn + 1;
    }
    while (n > target && p != nullptr) {
        p = p->next;
        --n;
    }
}

void Data::AddPoint() {
    if (!CursorOnPoint()) return;
    ++shape_;
    Point* t = Allocate();
    t->next = p;
    // The record before the cursor must be found to link t in. With 3 points and the cursor at 2,
    // this goes to 3; the counts then make that record 4, and the last step lands on t at 3.
    SetPos(n + 1);
    p->next = t;
    ++mn;
    ++n;
    SetPos(n - 1);
}

void Data::DelPoint() {
    if (mn == 1 || !CursorOnPoint()) return;
    ++shape_;
    Point* gone = p;
    // Goes to the record before the one removed, which then inherits its position.
    SetPos(n + 1);
    p->next = gone->next;
    Release(gone);
    --mn;
    --n;
    // When the highest point went, the cursor is on the head and has to step back onto a point.
    if (n > mn) SetPos(mn);
}

void Data::SetErrors(double sy, double sx) {
    if (!CursorOnPoint()) return;
    Count(*p, -1);
    p->sy = sy;
    p->sx = sx;
    Count(*p, +1);
}

void Data::SetIn(bool in) {
    if (!CursorOnPoint()) return;
    Count(*p, -1);
    p->in = in;
    p->fresh = false;
    Count(*p, +1);
}

void Data::SetFresh() {
    // SetIn clears the fresh mark, so the mark is set after it.
    SetIn(false);
    if (CursorOnPoint()) p->fresh = true;
}

// Each point fills the record at the cursor and then adds a spare one for the next, so a spare is
// left over at the end.
void Data::Copy(const Data& s) {
    if (!CursorOnPoint()) return;
    auto take = [this](const Point& q) {
        p->x = q.x;
        p->y = q.y;
        SetErrors(q.sy, q.sx);
        SetIn(q.in);
        AddPoint();
    };
    if (&s == this) {
        // Copying a list into itself would walk the points it is inserting.
        std::vector<Point> values;
        for (const Point* q = fp->next; q != nullptr; q = q->next) values.push_back(*q);
        for (const Point& v : values) take(v);
    } else {
        for (const Point* q = s.fp->next; q != nullptr; q = q->next) take(*q);
    }
    DelPoint();
}

void Data::Replace(const Columns& points) { Fill(points, nullptr); }

void Data::Replace(Columns&& points) {
    Fill(points, &points);
    points = {};
}

namespace {

// Points taken into the chain between two returns of the columns' memory.
constexpr std::size_t kReturnEvery = std::size_t{1} << 16;

// Gives the memory of a column's values from `from` to `to` back to the system, the whole pages
// among them (those after `to` went before), while the column stays: they are never read again.
// The chain and the columns it is taken from are then never both whole in memory.
void giveBack(std::vector<double>& column, std::size_t from, std::size_t to) {
    if (from >= column.size()) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto at = [&](std::size_t i) { return reinterpret_cast<std::uintptr_t>(column.data() + i); };
    const std::uintptr_t first = (at(from) + page - 1) / page * page;
    // The page that `to` falls in is all taken now; the one past the column's end may hold others.
    const std::uintptr_t end = std::min((at(std::min(to, column.size())) + page - 1) / page * page, at(column.size()) / page * page);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace

void Data::Fill(const Columns& points, Columns* consumed) {
    const std::size_t given = points.Size(), count = std::max<std::size_t>(given, 1);
    ++shape_;
    withSy_ = withSx_ = leftOut_ = 0;
    blocks_.clear();
    freeList_ = nullptr;
    // One block for the head and every point, so that walking the chain reads memory in order.
    lastBlockSize_ = usedInLastBlock_ = count + 1;
    blocks_.push_back(NewBlock(count + 1));
    Point* block = blocks_.back().get();
    fp = new (&block[0]) Point;
    // The record after the head has the highest position: the columns are read from their end.
    std::size_t returned = count;  // the columns' values from here on are given back
    for (std::size_t i = 0; i < count; ++i) {
        Point& q = *new (&block[i + 1]) Point;
        if (given > 0) Take(q, points, count - 1 - i);
        q.next = i + 1 < count ? &block[i + 2] : nullptr;
        if (consumed != nullptr && (i + 1) % kReturnEvery == 0) {
            for (std::vector<double>* column : {&consumed->x, &consumed->y, &consumed->sy, &consumed->sx}) giveBack(*column, count - 1 - i, returned);
            returned = count - 1 - i;
        }
    }
    fp->next = &block[1];
    mn = static_cast<std::int32_t>(count);
    p = &block[count];
    n = 1;
}

// A column that no point needs stays empty, and Put skips it.
void Data::Shape(Columns& into, std::size_t count) const {
    into.x.assign(count, 0);
    into.y.assign(count, 0);
    into.sy.assign(withSy_ > 0 ? count : 0, kNoError);
    into.sx.assign(withSx_ > 0 ? count : 0, kNoError);
    into.in.assign(leftOut_ > 0 ? count : 0, true);
}

void Data::Put(Columns& into, std::size_t i, const Point& q) {
    into.x[i] = q.x;
    into.y[i] = q.y;
    if (!into.sy.empty()) into.sy[i] = q.sy;
    if (!into.sx.empty()) into.sx[i] = q.sx;
    if (!into.in.empty()) into.in[i] = q.in;
}

void Data::Values(Columns& into) const {
    Shape(into, static_cast<std::size_t>(mn));
    std::size_t i = static_cast<std::size_t>(mn);
    for (const Point* q = fp->next; q != nullptr && i > 0; q = q->next) Put(into, --i, *q);
}

// Positions must rise strictly: the walk never returns to a position it has passed, so a repeated
// one would block those before it. For {2, 5}, point 5 fills row 1, then point 2 fills row 0 and
// the walk stops.
void Data::ValuesAt(const std::vector<std::int32_t>& positions, Columns& into) const {
    Shape(into, positions.size());
    // The chain meets the highest position first.
    std::size_t i = positions.size();
    std::int32_t pos = mn;
    for (const Point* q = fp->next; q != nullptr && i > 0; q = q->next, --pos)
        if (positions[i - 1] == pos) Put(into, --i, *q);
    // The points asked for may have none of the errors or flags that others have.
    into.Trim();
}

// shape_ stays as it is, because no record moves and the cached middle still holds.
void Data::SetInAt(const std::vector<std::int32_t>& positions, const std::vector<bool>& in) {
    std::size_t i = std::min(positions.size(), in.size());
    std::int32_t pos = mn;
    for (Point* q = fp->next; q != nullptr && i > 0; q = q->next, --pos) {
        if (positions[i - 1] != pos) continue;
        Count(*q, -1);
        q->in = in[--i];
        q->fresh = false;
        Count(*q, +1);
    }
}

void Data::InsertAfter(std::int32_t after, const Columns& points) {
    const std::size_t count = points.Size();
    if (count == 0 || after < 0 || after > mn) return;
    std::vector<std::int32_t> positions(count);
    for (std::size_t i = 0; i < count; ++i) positions[i] = after + 1 + static_cast<std::int32_t>(i);
    InsertAt(positions, points);
    // InsertAt leaves the cursor on the first new point; this moves it to the last.
    SetPos(after + static_cast<std::int32_t>(count));
}

void Data::InsertAt(const std::vector<std::int32_t>& positions, const Columns& points) {
    const std::size_t count = std::min(positions.size(), points.Size());
    if (count == 0) return;
    ++shape_;
    // Walking from the head meets the highest final position first: link the new points in
    // from the last one named down to the first, stepping over the old points between them.
    const std::int32_t total = mn + static_cast<std::int32_t>(count);
    Point* front = fp;
    std::size_t i = count;
    // Positions are counted as they will be afterwards. With 3 old points and {2, 5}, a new one is
    // linked at 5, old 3 and 2 are stepped over to become 4 and 3, and a new one is linked at 2.
    for (std::int32_t pos = total; pos >= 1 && i > 0; --pos) {
        if (positions[i - 1] == pos) {
            --i;
            Point* t = Allocate();
            Take(*t, points, i);
            t->next = front->next;
            front->next = t;
            front = t;
        } else {
            front = front->next;
        }
    }
    mn = total;
    // The old cursor position no longer matches the chain, so the walk starts from the head.
    p = fp;
    n = mn + 1;
    SetPos(positions.front());
}

void Data::RemoveAt(const std::vector<std::int32_t>& positions) {
    if (positions.empty() || positions.size() >= static_cast<std::size_t>(mn)) return;
    ++shape_;
    // Only the number is kept, as the cursor's record may be released. The cursor can therefore
    // end on a different point.
    const std::int32_t cursor = n;
    // From the highest position down, as the chain runs.
    auto next = positions.rbegin();
    Point* prev = fp;
    for (std::int32_t pos = mn; pos >= 1 && next != positions.rend(); --pos) {
        Point* q = prev->next;
        if (*next == pos) {
            prev->next = q->next;
            Release(q);
            ++next;
        } else {
            prev = q;
        }
    }
    // Relies on each position having been met once; a repeated or out-of-range one would make mn
    // too small.
    mn -= static_cast<std::int32_t>(positions.size());
    p = fp;
    n = mn + 1;
    SetPos(std::clamp(cursor, 1, mn));
}

// With 5 points, 2 come before the middle, which is at position 3. With one point the middle is
// that point and the head comes before it.
const Point* Data::Middle() const {
    if (middleShape_ != shape_) {
        const Point* before = fp;
        const Point* q = fp->next;
        for (std::int32_t i = 0; i < mn / 2 && q != nullptr; ++i) before = q, q = q->next;
        middle_ = q;
        beforeMiddle_ = before;
        middleShape_ = shape_;
    }
    return middle_;
}

const Point* Data::BeforeMiddle() const {
    // Called to refresh beforeMiddle_, which is found on the same walk.
    Middle();
    return beforeMiddle_;
}

std::shared_ptr<Data> NewData() { return std::make_shared<Data>(); }

}  // namespace VellData
