// The framework's hold on a view whose paint fails: it is marked, reported, and not painted
// again until it is revalidated; and the picture of a view is clipped to the view's size.

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Pictures.h"
#include "framework/Trap.h"
#include "framework/Views.h"

namespace {

class TestView : public Views::View {
public:
    int paints = 0;
    bool fail = false;

    void HandlePropMsg(Properties::Message& msg) override {
        if (auto* size = dynamic_cast<Properties::SizePref*>(&msg)) size->w = size->h = 10 * Ports::mm;
    }
    void Restore(Views::Frame& f, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        ++paints;
        if (fail) throw std::runtime_error("broken on purpose");
        // A line reaching far beyond the view.
        f.DrawLine(0, 5 * Ports::mm, 1000 * Ports::mm, 5 * Ports::mm, Ports::mm, Ports::black);
    }
    std::shared_ptr<Views::View> NewEmpty() const override { return std::make_shared<TestView>(); }
};

TEST(Views, AFailedPaintStopsPaintingUntilRevalidated) {
    TestView v;
    v.fail = true;
    Pictures::Image(v, 96);
    EXPECT_EQ(v.paints, 1);
    EXPECT_NE(Trap::Last().find("broken on purpose"), std::string::npos);
    v.fail = false;
    Pictures::Image(v, 96);
    EXPECT_EQ(v.paints, 1) << "marked: not painted";
    Views::RevalidateView(v);
    Pictures::Image(v, 96);
    EXPECT_EQ(v.paints, 2);
}

TEST(Views, PicturesHaveTheViewsTrueSize) {
    TestView v;
    for (double dpi : {96.0, 300.0}) {
        const QImage image = Pictures::Image(v, dpi);
        const int expected = static_cast<int>(std::ceil(10 / 25.4 * dpi)) + 1;
        EXPECT_EQ(image.width(), expected) << dpi;
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black)) << dpi;
    }
}

}  // namespace
