#pragma once
// The measured points: a singly linked chain behind a head record, with one cursor.
//
// Positions count from the far end of the chain: the last record (next == nullptr) has
// position 1, the record right after the head has position mn. The head itself counts as
// position mn + 1 and "beyond the last record" (p == nullptr) as position 0.
//
// A point may carry its own y and x errors, sy and sx (finite, >= 0); kNoError where none was
// given. A point may be left out of the fit while it stays in the list: by hand, or because it
// was just added and nothing has been typed into it yet. Errors and the flags are set through the
// list, which counts the points that have them.

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "data/points/Columns.h"

namespace VellData {

class Point {
public:
    double x = 0;
    double y = 0;
    double sy = kNoError;
    double sx = kNoError;
    Point* next = nullptr;
    bool in = true;      // in the fit
    bool fresh = false;  // added and not yet typed: out of the fit until it is
};

class Data {
public:
    // A list with one point (0, 0) at position 1, the cursor on it.
    Data();
    ~Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    Point* fp = nullptr;   // the head: not a data point
    Point* p = nullptr;    // the cursor
    std::int32_t n = 0;    // position of the cursor
    std::int32_t mn = 0;   // number of points, never below 1

    // Inserts a point (0, 0) right after the cursor's position and puts the cursor on it.
    // Does nothing unless the cursor is on a point.
    void AddPoint();
    // Sets the errors of the point at the cursor (kNoError: none).
    void SetErrors(double sy, double sx);
    // Takes the point at the cursor into the fit, or leaves it out; either way it is no longer fresh.
    void SetIn(bool in);
    // Marks the point at the cursor as just added: out of the fit until something is typed into it.
    void SetFresh();
    // How many points have a y error, and an x error, of their own; how many are left out of the fit.
    std::int32_t WithSy() const { return withSy_; }
    std::int32_t WithSx() const { return withSx_; }
    bool AnyErrors() const { return withSy_ > 0 || withSx_ > 0; }
    std::int32_t LeftOut() const { return leftOut_; }
    // Of those left out, how many have a y error, and an x error, of their own.
    std::int32_t LeftOutWithSy() const { return leftOutWithSy_; }
    std::int32_t LeftOutWithSx() const { return leftOutWithSx_; }

    // Appends the points of s after the cursor, overwriting the cursor's point first;
    // on a fresh list the result holds s in reverse position order.
    void Copy(const Data& s);
    // Removes the point at the cursor unless it is the only one (or the cursor is on no point).
    void DelPoint();
    // Moves the cursor towards position target; see the class comment for where it can end.
    void SetPos(std::int32_t target);

    // In what follows, points come and go as columns (Columns.h).

    // Replaces every point: position i + 1 takes point i of the columns; the cursor goes to
    // position 1. At least one point is kept: empty columns leave one point (0, 0). The chain
    // is laid out in memory in the order it is walked.
    void Replace(const Columns& points);
    // The same with columns that are not read again, emptied as they go into the chain, so that
    // a million points are never held twice.
    void Replace(Columns&& points);
    // The points by position, with their errors and flags as far as any point has them.
    void Values(Columns& into) const;
    // The points at the given positions (ascending, each from 1 to mn): point i of the columns
    // is that of positions[i]. One walk along the chain, however few are asked for.
    void ValuesAt(const std::vector<std::int32_t>& positions, Columns& into) const;
    // Takes the point at positions[i] (ascending, each from 1 to mn) into the fit when in[i],
    // else leaves it out; the cursor stays. One walk along the chain.
    void SetInAt(const std::vector<std::int32_t>& positions, const std::vector<bool>& in);
    // Inserts the points at positions after + 1, after + 2, ... (0 <= after <= mn) and puts the
    // cursor on the last of them; one walk along the chain.
    void InsertAfter(std::int32_t after, const Columns& points);
    // Inserts point i so that it ends at position positions[i] (ascending, as the points will
    // stand after the insertion: the inverse of RemoveAt); the cursor goes to the first.
    void InsertAt(const std::vector<std::int32_t>& positions, const Columns& points);
    // Removes the points at the given positions (ascending, each from 1 to mn), unless that
    // would leave no point; the cursor goes to position min(cursor, mn). One walk along the chain.
    void RemoveAt(const std::vector<std::int32_t>& positions);
    // Changes whenever points are added or removed, so that an index of them can tell it is stale.
    std::uint64_t Shape() const { return shape_; }
    // The point at which the chain's second half begins (mn / 2 points come before it), for
    // passes by two threads; found by a walk the first time it is asked after points came or
    // went. Not to be asked from two threads at once.
    const Point* Middle() const;
    // The point just before it in the chain, where the first half ends.
    const Point* BeforeMiddle() const;

private:
    bool CursorOnPoint() const { return n >= 1 && n <= mn; }
    // Replace's work; where `consumed` is the columns themselves, their memory goes back as
    // they are taken.
    void Fill(const Columns& points, Columns* consumed);
    Point* Allocate();
    void Release(Point* q);
    // Sets a new point's values from point i of the columns.
    void Take(Point& q, const Columns& points, std::size_t i);
    // Columns of `count` points, with the errors and flags some point of the list has; point i
    // of them set from q.
    void Shape(Columns& into, std::size_t count) const;
    static void Put(Columns& into, std::size_t i, const Point& q);
    void Count(const Point& q, std::int32_t sign);

    // Points live in blocks owned by the list, so a long chain is freed without recursion
    // and walked with good locality; released points are reused before a new block is taken.
    // A block's records are made as they are handed out, so that a long block's pages are first
    // touched as its points arrive (see Fill).
    struct FreeBlock {
        void operator()(Point* block) const { ::operator delete[](block); }
    };
    using Block = std::unique_ptr<Point[], FreeBlock>;
    static Block NewBlock(std::size_t count) { return Block(static_cast<Point*>(::operator new[](count * sizeof(Point)))); }
    std::vector<Block> blocks_;
    std::size_t usedInLastBlock_ = 0;
    std::size_t lastBlockSize_ = 0;
    Point* freeList_ = nullptr;
    std::uint64_t shape_ = 0;
    std::int32_t withSy_ = 0, withSx_ = 0, leftOut_ = 0, leftOutWithSy_ = 0, leftOutWithSx_ = 0;
    mutable const Point* middle_ = nullptr;
    mutable const Point* beforeMiddle_ = nullptr;
    mutable std::uint64_t middleShape_ = ~std::uint64_t{0};
};

// A list with one point (0, 0) at position 1, the cursor on it.
std::shared_ptr<Data> NewData();

}  // namespace VellData
