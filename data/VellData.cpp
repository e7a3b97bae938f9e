/*
 * Keeps points in a chain linked downwards from a head record, with a cursor p at position n. The
 * head counts as position mn + 1, fp->next is position mn and the last record is position 1.
 * Inserting and deleting go through SetPos to reach the record above the cursor, and records come
 * from blocks or from a free list of deleted ones.
 */
#include "data/VellData.h"

#include <algorithm>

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
        // Blocks double from 16 up to 65536 records. Earlier blocks stay in place, so pointers
        // into them remain valid.
        lastBlockSize_ = std::min(std::max(kFirstBlock, lastBlockSize_ * 2), kLargestBlock);
        blocks_.push_back(std::make_unique<Point[]>(lastBlockSize_));
        usedInLastBlock_ = 0;
    }
    return &blocks_.back()[usedInLastBlock_++];
}

void Data::Release(Point* q) {
    q->next = freeList_;
    freeList_ = q;
}

void Data::SetPos(std::int32_t target) {
    // Links lead only downwards, so moving up restarts at the head. A target above mn + 1 stops
    // there; one below 1 leaves p null and n 0.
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
    Point* t = Allocate();
    t->next = p;
    // From n = 1, mn = 1 this reaches the head at 2; linking makes mn 2 and n 3, and the last step
    // lands on t at 2.
    SetPos(n + 1);
    p->next = t;
    ++mn;
    ++n;
    SetPos(n - 1);
}

void Data::DelPoint() {
    if (mn == 1 || !CursorOnPoint()) return;
    Point* gone = p;
    SetPos(n + 1);
    p->next = gone->next;
    Release(gone);
    --mn;
    --n;
    // The cursor now stands on the record above the deleted one; if that is the head, it steps
    // down to a point.
    if (n > mn) SetPos(mn);
}

// Each value overwrites the cursor's point, then AddPoint opens a spare above it; the last spare
// is deleted.
void Data::Copy(const Data& s) {
    if (!CursorOnPoint()) return;
    auto take = [this](const Point& q) {
        p->x = q.x;
        p->y = q.y;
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

void Data::Replace(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t count = std::max<std::size_t>(std::min(x.size(), y.size()), 1);
    // This frees the free list's records too, so every pointer must be set anew.
    blocks_.clear();
    freeList_ = nullptr;
    // One block for the head and every point, so that walking the chain reads memory in order.
    lastBlockSize_ = usedInLastBlock_ = count + 1;
    blocks_.push_back(std::make_unique<Point[]>(count + 1));
    Point* block = blocks_.back().get();
    fp = &block[0];
    // The record after the head has the highest position.
    for (std::size_t i = 0; i < count; ++i) {
        Point& q = block[i + 1];
        const std::size_t at = count - 1 - i;
        q.x = at < x.size() && at < y.size() ? x[at] : 0;
        q.y = at < x.size() && at < y.size() ? y[at] : 0;
        q.next = i + 1 < count ? &block[i + 2] : nullptr;
    }
    fp->next = &block[1];
    mn = static_cast<std::int32_t>(count);
    p = &block[count];
    n = 1;
}

void Data::Values(std::vector<double>& x, std::vector<double>& y) const {
    x.resize(static_cast<std::size_t>(mn));
    y.resize(static_cast<std::size_t>(mn));
    std::size_t i = static_cast<std::size_t>(mn);
    for (const Point* q = fp->next; q != nullptr && i > 0; q = q->next) {
        --i;
        x[i] = q->x;
        y[i] = q->y;
    }
}

std::shared_ptr<Data> NewData() { return std::make_shared<Data>(); }

}  // namespace VellData
