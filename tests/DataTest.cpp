// The point list: positions, cursor moves, insertion, removal and copying.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "data/points/VellData.h"
#include "tests/Lists.h"

namespace {

using VellData::Data;
using Values = std::vector<std::pair<double, double>>;

// The points by position, 1 first.
Values byPosition(const Data& d) {
    // The chain runs from the highest position down to 1, starting behind the head fp, which holds
    // no point. Each value therefore goes in at the front, so that v[0] is position 1.
    Values v;
    for (const VellData::Point* q = d.fp->next; q != nullptr; q = q->next) v.insert(v.begin(), {q->x, q->y});
    return v;
}

// Writes straight into the cursor's record, so p must stand on a point, neither null nor the head.
void set(Data& d, double x, double y) {
    d.p->x = x;
    d.p->y = y;
}

// The list of (0,1), (1,3), (2,5) built as a user types it, the cursor on the last.
std::shared_ptr<Data> threePoints() { return listOf({{0, 1}, {1, 3}, {2, 5}}, 3); }

TEST(Data, NewDataHoldsOnePointAtTheCursor) {
    auto d = VellData::NewData();
    EXPECT_EQ(d->n, 1);
    EXPECT_EQ(d->mn, 1);
    EXPECT_EQ(d->p, d->fp->next);
    EXPECT_EQ(byPosition(*d), (Values{{0, 0}}));
}

TEST(Data, SetPosEndsOnAPointTheHeadOrNowhere) {
    auto d = threePoints();
    struct Case { std::int32_t target; std::int32_t n; const char* where; };
    // Targets are clamped to 0 and mn + 1, here 4: 10 ends on the head, -3 on null. The cases
    // share one list, so they also show that the cursor comes back from null (-3, then 4) and from
    // the head (4, then 0).
    const Case cases[] = {{10, 4, "head"}, {-3, 0, "none"}, {4, 4, "head"}, {0, 0, "none"},
                          {2, 2, "point"}, {1, 1, "point"}, {3, 3, "point"}};
    for (const auto& c : cases) {
        d->SetPos(c.target);
        EXPECT_EQ(d->n, c.n) << c.target;
        const std::string where = d->p == nullptr ? "none" : d->p == d->fp ? "head" : "point";
        EXPECT_EQ(where, c.where) << c.target;
    }
}

TEST(Data, AddPointInsertsAfterTheCursor) {
    auto d = threePoints();
    EXPECT_EQ(byPosition(*d), (Values{{0, 1}, {1, 3}, {2, 5}}));
    EXPECT_EQ(d->n, 3);
    EXPECT_EQ(d->mn, 3);

    // The new point takes position 3 and the cursor with it; (2,5) moves up to 4.
    d->SetPos(2);
    d->AddPoint();
    EXPECT_EQ(byPosition(*d), (Values{{0, 1}, {1, 3}, {0, 0}, {2, 5}}));
    EXPECT_EQ(d->n, 3);

    // Removing position 3 leaves n at 3, which is now (2,5) again, so p must have moved to that
    // record.
    d->DelPoint();
    EXPECT_EQ(byPosition(*d), (Values{{0, 1}, {1, 3}, {2, 5}}));
    EXPECT_EQ(d->n, 3);
    EXPECT_EQ(d->p->x, 2);
}

TEST(Data, DelPointKeepsTheCursorOnAPoint) {
    struct Case { std::int32_t points; std::int32_t at; std::int32_t mn; std::int32_t n; };
    // The cursor keeps its number unless the last point goes: at 3 of 3 it falls back to 2, at 1
    // of 2 it stays at 1. A single point is not removed, so mn stays 1.
    const Case cases[] = {{3, 3, 2, 2}, {2, 1, 1, 1}, {1, 1, 1, 1}, {3, 1, 2, 1}};
    for (const auto& c : cases) {
        auto d = VellData::NewData();
        // NewData already holds one point, hence the count from 1.
        for (int i = 1; i < c.points; ++i) d->AddPoint();
        d->SetPos(c.at);
        d->DelPoint();
        EXPECT_EQ(d->mn, c.mn) << c.points << " points, at " << c.at;
        EXPECT_EQ(d->n, c.n) << c.points << " points, at " << c.at;
    }
}

TEST(Data, AddAndDelOffAPointLeaveTheChainIntact) {
    // With three points, 0 puts p on null and 4 puts it on the head. Both calls must then do
    // nothing.
    for (std::int32_t target : {0, 4}) {
        auto d = threePoints();
        d->SetPos(target);
        d->AddPoint();
        d->DelPoint();
        EXPECT_EQ(byPosition(*d), (Values{{0, 1}, {1, 3}, {2, 5}})) << target;
        EXPECT_EQ(d->mn, 3);
    }
}

TEST(Data, CopyReversesIntoAFreshList) {
    auto s = listOf({{1, 10}, {2, 20}, {3, 30}}, 2);

    auto d = VellData::NewData();
    // The source is read along its chain, position 3 first. That value overwrites the fresh list's
    // only point and the others are added after it, which turns the order round and gives 3
    // points, not 4.
    d->Copy(*s);
    EXPECT_EQ(byPosition(*d), (Values{{3, 30}, {2, 20}, {1, 10}}));
    EXPECT_EQ(d->n, 3);
    EXPECT_EQ(d->mn, 3);
    EXPECT_EQ(s->n, 2) << "the source's cursor is not moved";
}

TEST(Data, CopyIntoItselfCopiesTheListAsItWas) {
    // The cursor's point takes the first copied values, the rest follow it.
    auto d = threePoints();
    d->Copy(*d);
    // Three points plus three copies, less the one that overwrites the cursor's point: 3 + 3 - 1 =
    // 5.
    EXPECT_EQ(d->mn, 5);
    EXPECT_EQ(byPosition(*d), (Values{{0, 1}, {1, 3}, {2, 5}, {1, 3}, {0, 1}}));
}

TEST(Data, ReplaceLaysOutEveryPointInPositionOrder) {
    auto d = threePoints();
    d->Replace({{5, 6, 7, 8}, {-1, -2, -3, -4}});
    EXPECT_EQ(byPosition(*d), (Values{{5, -1}, {6, -2}, {7, -3}, {8, -4}}));
    EXPECT_EQ(d->mn, 4);
    EXPECT_EQ(d->n, 1);
    EXPECT_EQ(d->p->x, 5);
    VellData::Columns c;
    d->Values(c);
    EXPECT_EQ(c.x, (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(c.y, (std::vector<double>{-1, -2, -3, -4}));
    // Positions count from 1, and c is filled anew: the four values from the call before are gone.
    d->ValuesAt({1, 3, 4}, c);
    EXPECT_EQ(c.x, (std::vector<double>{5, 7, 8}));
    EXPECT_EQ(c.y, (std::vector<double>{-1, -3, -4}));
    // The list goes on working as before: a point added after the last, one removed.
    d->SetPos(4);
    d->AddPoint();
    d->SetPos(1);
    d->DelPoint();
    EXPECT_EQ(byPosition(*d), (Values{{6, -2}, {7, -3}, {8, -4}, {0, 0}}));
    d->Replace({});
    EXPECT_EQ(byPosition(*d), (Values{{0, 0}})) << "a list keeps one point";
}

TEST(Data, AMillionPointsAreBuiltAndFreed) {
    auto d = VellData::NewData();
    for (int i = 0; i < 1'000'000; ++i) d->AddPoint();
    EXPECT_EQ(d->mn, 1'000'001);
    d.reset();  // must not recurse down the chain
}

// Random cursor moves, insertions, removals, copies and edits against a plain vector.
TEST(Data, BehavesLikeAVectorWithACursor) {
    const auto seed = std::random_device{}();
    // The seed differs on each run and is printed with a failure; put in place of the
    // random_device call, it repeats the same steps.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto d = VellData::NewData();
    Values model{{0, 0}};  // model[i] is position i + 1
    std::int32_t cursor = 1;
    for (int step = 0; step < 20000; ++step) {
        // An operation whose guard fails falls through the branches: 1 to 3 then do nothing, while
        // 6 on a list of 200 or more becomes an edit if the cursor is on a point. The checks at
        // the end of the step run either way.
        const int op = static_cast<int>(rng() % 8);
        const auto mn = static_cast<std::int32_t>(model.size());
        if (op == 0) {
            // Targets run from -2 to mn + 2, so both ends of the clamp are hit.
            const std::int32_t target = static_cast<std::int32_t>(rng() % (mn + 5)) - 2;
            d->SetPos(target);
            cursor = std::clamp(target, 0, mn + 1);
        } else if (op == 1 && cursor >= 1 && cursor <= mn && mn < 200) {
            d->AddPoint();
            model.insert(model.begin() + cursor, {0, 0});
            ++cursor;
        } else if (op == 2 && cursor >= 1 && cursor <= mn) {
            d->DelPoint();
            // A single point is not only kept but keeps its values, so the model is left alone.
            if (mn > 1) {
                model.erase(model.begin() + (cursor - 1));
                cursor = std::min(cursor, mn - 1);
            }
        } else if (op == 3 && cursor >= 1 && cursor <= mn && mn < 100) {
            auto s = VellData::NewData();
            // Copying reverses, so going through s and back gives d's values in position order.
            s->Copy(*d);  // s holds d reversed
            d->Copy(*s);
            Values added(model.begin(), model.end());
            model[static_cast<std::size_t>(cursor - 1)] = added.front();
            model.insert(model.begin() + cursor, added.begin() + 1, added.end());
            // The cursor ends one past the last copied point, or on the last point if none
            // follows. With mn = 3 and the cursor at 1, the copies fill 1 to 3 and it ends on 4 of
            // 5; from 3 they fill 3 to 5 and it stays on 5.
            cursor = std::min(cursor + mn, 2 * mn - 1);
        } else if (op == 6 && mn < 200) {
            // 0 inserts before the first point, mn after the last. The cursor need not be on a
            // point for this, and ends on the last one inserted.
            const std::int32_t after = static_cast<std::int32_t>(rng() % (mn + 1));
            std::vector<double> xs, ys;
            for (std::uint32_t i = 0, k = 1 + rng() % 4; i < k; ++i) xs.push_back(rng() % 1000), ys.push_back(rng() % 1000);
            const std::uint64_t shape = d->Shape();
            d->InsertAfter(after, {xs, ys});
            EXPECT_NE(d->Shape(), shape);
            for (std::size_t i = 0; i < xs.size(); ++i) model.insert(model.begin() + after + static_cast<std::ptrdiff_t>(i), {xs[i], ys[i]});
            cursor = after + static_cast<std::int32_t>(xs.size());
        } else if (op == 7) {
            std::vector<std::int32_t> positions;
            // Walking upwards gives ascending positions without duplicates.
            for (std::int32_t pos = 1; pos <= mn; ++pos)
                if (rng() % 3 == 0) positions.push_back(pos);
            const Values before = model;
            d->RemoveAt(positions);
            // RemoveAt changes nothing, not even the cursor, when given no positions or all of
            // them, since a list keeps at least one point.
            if (!positions.empty() && positions.size() < model.size()) {
                std::vector<double> xs, ys;
                for (const std::int32_t pos : positions) xs.push_back(model[pos - 1].first), ys.push_back(model[pos - 1].second);
                // Erased from the highest down, so that the lower positions still name the same
                // points.
                for (auto it = positions.rbegin(); it != positions.rend(); ++it) model.erase(model.begin() + (*it - 1));
                // The cursor keeps its number where it can; from null or the head it comes onto a
                // point.
                cursor = std::clamp<std::int32_t>(cursor, 1, static_cast<std::int32_t>(model.size()));
                if (rng() % 2 == 0) {  // and put them back where they were
                    ASSERT_EQ(byPosition(*d), model);
                    // InsertAt takes the positions the points will have in the finished list, so
                    // the list given to RemoveAt undoes it unchanged.
                    d->InsertAt(positions, {xs, ys});
                    model = before;
                    cursor = positions.front();
                }
            }
        } else if (op >= 4 && cursor >= 1 && cursor <= mn) {
            const double x = static_cast<double>(rng() % 1000), y = static_cast<double>(rng() % 1000);
            set(*d, x, y);
            model[static_cast<std::size_t>(cursor - 1)] = {x, y};
        }
        ASSERT_EQ(d->mn, static_cast<std::int32_t>(model.size())) << "step " << step;
        ASSERT_GE(d->mn, 1);
        ASSERT_EQ(d->n, cursor) << "step " << step;
        ASSERT_EQ(byPosition(*d), model) << "step " << step;
        // The cursor record is the one at position n.
        const VellData::Point* expected = d->fp;
        // The head counts as position mn + 1. With mn = 3 and n = 2, two steps lead from the head
        // over 3 to 2; with n = 0, four steps run off the end to null, which is what p must be
        // then.
        for (std::int32_t pos = d->mn + 1; pos > d->n && expected != nullptr; --pos) expected = expected->next;
        ASSERT_EQ(d->p, expected) << "step " << step;
    }
}

}  // namespace

// Errors travel with their points through every change of the list, and the list counts the
// points that have them.
TEST(Data, ErrorsStayWithTheirPoints) {
    using VellData::kNoError;
    Data d;
    // The columns are x, y, sy, sx; an empty one means that no point has that error.
    d.Replace({{1, 2, 3, 4}, {10, 20, 30, 40}, {0.1, kNoError, 0.3, kNoError}, {}});
    EXPECT_EQ(d.WithSy(), 2);
    EXPECT_EQ(d.WithSx(), 0);
    VellData::Columns c;
    d.Values(c);
    // One point with an error is enough for a column of full length, with kNoError in the gaps.
    EXPECT_EQ(c.sy.size(), 4u);
    EXPECT_TRUE(c.sx.empty());
    EXPECT_EQ(c.sy[2], 0.3);
    EXPECT_FALSE(VellData::Given(c.sy[1]));

    d.InsertAt({2, 6}, {{1.5, 5}, {15, 50}, {kNoError, 0.6}, {0.05, kNoError}});  // 1 1.5 2 3 4 5
    EXPECT_EQ(d.WithSy(), 3);
    EXPECT_EQ(d.WithSx(), 1);
    // These are the points with x = 1.5, 3 and 5: two inserted ones around an old one that has
    // moved from position 3 to 4.
    d.ValuesAt({2, 4, 6}, c);
    EXPECT_EQ(c.sx[0], 0.05);
    EXPECT_EQ(c.sy[1], 0.3);
    EXPECT_EQ(c.sy[2], 0.6);

    // Takes away 1.5, the only point with an sx, and 3 with its sy of 0.3; the sy of 0.1 and 0.6
    // remain.
    d.RemoveAt({2, 4});  // 1 2 4 5
    EXPECT_EQ(d.WithSy(), 2);
    EXPECT_EQ(d.WithSx(), 0);
    d.SetPos(2);
    // The order is sy, then sx. The point at 2 had neither, so both counts go up by one, and
    // deleting it must take both back.
    d.SetErrors(0.2, 0.02);
    EXPECT_EQ(d.WithSy(), 3);
    EXPECT_EQ(d.WithSx(), 1);
    d.DelPoint();
    EXPECT_EQ(d.WithSy(), 2);
    EXPECT_EQ(d.WithSx(), 0);
    d.AddPoint();  // a new point has no errors
    EXPECT_FALSE(VellData::Given(d.p->sy) || VellData::Given(d.p->sx));

    Data copy;
    copy.Copy(d);
    EXPECT_EQ(copy.WithSy(), 2);
    d.Replace({{1}, {2}});
    EXPECT_FALSE(d.AnyErrors());
}

// A point left out of the fit stays out through every change of the list, and the list counts
// such points; columns without one carry no flags at all.
TEST(Data, LeftOutPointsStayOut) {
    Data d;
    d.Replace({{1, 2, 3, 4}, {10, 20, 30, 40}, {}, {}, {true, false, true, true}});
    EXPECT_EQ(d.LeftOut(), 1);
    VellData::Columns c;
    d.ValuesAt({1, 3}, c);
    EXPECT_TRUE(c.in.empty()) << "none of them is left out";
    d.ValuesAt({2, 4}, c);
    EXPECT_EQ(c.in, (std::vector<bool>{false, true}));
    d.RemoveAt({2});
    EXPECT_EQ(d.LeftOut(), 0);
    // c still holds the rows of points 2 and 4. One position is given, so only the first row is
    // used.
    d.InsertAt({2}, c);  // point 2 back where it was, still left out
    EXPECT_EQ(d.LeftOut(), 1);
    d.SetPos(2);
    EXPECT_FALSE(d.p->in);
    d.SetIn(true);
    EXPECT_EQ(d.LeftOut(), 0);
    d.SetIn(false);
    Data copy;
    // The copy is in reverse order, so only its count is compared.
    copy.Copy(d);
    EXPECT_EQ(copy.LeftOut(), 1);
    d.Values(c);
    EXPECT_EQ(c.in, (std::vector<bool>{true, false, true, true}));
}

// The middle of the chain follows points that come and go, and stays put while values change.
TEST(Data, MiddleFollowsTheChain) {
    Data d;
    d.Replace({{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}});
    auto middle = [&] {
        const VellData::Point* q = d.fp->next;
        // mn / 2 steps down from position mn: with 5 points this is position 3, with 8 position 4.
        for (std::int32_t i = 0; i < d.mn / 2; ++i) q = q->next;
        return q;
    };
    EXPECT_EQ(d.Middle(), middle());
    // Three points in front move the middle from x = 3 to x = 1.
    d.InsertAt({1, 2, 3}, {{0.1, 0.2, 0.3}, {0, 0, 0}});
    EXPECT_EQ(d.Middle(), middle());
    // Removes 0.2 and 4, one on each side of the middle, which stays at x = 1: now position 3 of
    // 6.
    d.RemoveAt({2, 7});
    EXPECT_EQ(d.Middle(), middle());
    const VellData::Point* before = d.Middle();
    d.SetPos(3);
    d.p->y = 42;
    EXPECT_EQ(d.Middle(), before);
}
