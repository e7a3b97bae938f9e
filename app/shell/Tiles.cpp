/*
 * Computes window places as pure geometry, moving no window and keeping no state. Of has lay work
 * out each arrangement and keeps the fitting one with the largest plot scale. Within lay the right
 * column and the dialog below are measured first, the plot is scaled to the room left, and the
 * other places follow from the main window's resulting size. MainIn shares the same scaling, so
 * both size the main window alike.
 */
#include "app/shell/Tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tiles {

namespace {

double scaleIn(const QSize& room, const Wanted& wanted) {
    // An empty plot would mean dividing by zero. Otherwise the tighter side decides: a room of
    // 600×300 for a plot of 800×600 gives 0.75 and 0.5, so 0.5. A negative room ends at 0.25.
    if (wanted.plot.isEmpty()) return 1;
    const QSize plotRoom = room - wanted.aroundPlot;
    return std::clamp(std::min(static_cast<double>(plotRoom.width()) / wanted.plot.width(),
                               static_cast<double>(plotRoom.height()) / wanted.plot.height()),
                      0.25, 1.0);
}

QSize mainAround(double scale, const Wanted& wanted) {
    return wanted.aroundPlot + QSize(static_cast<int>(std::floor(scale * wanted.plot.width())), static_cast<int>(std::floor(scale * wanted.plot.height())));
}

// One arrangement: the dialog under the main window (none, Points or Plot Options), and the
// dialogs above the table in a row.
enum class Under { none, points, options };

struct Laid {
    Places places;
    double scale = 1;
    bool fits = false;  // every window on the screen, none over another
};

Laid lay(const QRect& screen, const Wanted& wanted, int gap, Under under) {
    const QSize below = under == Under::points ? wanted.points : under == Under::options ? wanted.options : QSize();
    std::vector<const QSize*> row;
    if (under != Under::points && !wanted.points.isEmpty()) row.push_back(&wanted.points);
    if (under != Under::options && !wanted.options.isEmpty()) row.push_back(&wanted.options);
    int rowWidth = 0, rowHeight = 0;
    for (const QSize* s : row) rowWidth += s->width() + (rowWidth > 0 ? gap : 0), rowHeight = std::max(rowHeight, s->height());
    const int rightColumn = std::max(rowWidth, wanted.tableLeast.width());
    const QSize room(screen.width() - (rightColumn > 0 ? rightColumn + gap : 0), screen.height() - (below.isEmpty() ? 0 : below.height() + gap));

    Laid laid;
    laid.scale = scaleIn(room, wanted);
    Places& p = laid.places;
    p.main = QRect(screen.topLeft(), mainAround(laid.scale, wanted));
    QRect* belowPlace = under == Under::points ? &p.points : under == Under::options ? &p.options : nullptr;
    // The lower of two tops wins: with the screen's edge at 800 and a dialog 200 high it is 600,
    // but a main window ending at 620 with a gap of 4 pushes it to 624.
    if (belowPlace != nullptr && !below.isEmpty())
        *belowPlace = QRect(QPoint(screen.left(), std::max(p.main.bottom() + 1 + gap, screen.bottom() + 1 - below.height())), below);
    const int right = screen.left() + std::max(p.main.width(), below.width()) + gap;
    int x = right;
    for (const QSize* s : row) {
        (s == &wanted.points ? p.points : p.options) = QRect(QPoint(x, screen.top()), *s);
        x += s->width() + gap;
    }
    const QPoint corner(right, screen.top() + (rowHeight > 0 ? rowHeight + gap : 0));
    // QRect's right and bottom are the last pixels inside, hence the + 1 for the edge. Growing to
    // the least size may pass the screen's edge, which the next line detects.
    p.table = QRect(corner, QSize(screen.right() + 1 - corner.x(), screen.bottom() + 1 - corner.y()).expandedTo(wanted.tableLeast));
    laid.fits = right + rightColumn <= screen.right() + 1 && p.table.bottom() <= screen.bottom() && p.main.bottom() < (belowPlace ? belowPlace->top() : screen.bottom() + 1);
    return laid;
}

}  // namespace

QSize MainIn(const QSize& room, const Wanted& wanted) { return mainAround(scaleIn(room, wanted), wanted); }

Places Of(const QRect& screen, const Wanted& wanted, int gap) {
    // In this order where they leave the plot as much room: the first is the one most screens take.
    Laid best = lay(screen, wanted, gap, Under::options);
    // A fitting arrangement replaces one that does not fit even at a smaller scale; equal scales
    // keep the earlier one, and if none fits the first stays.
    for (Under under : {Under::none, Under::points}) {
        const Laid other = lay(screen, wanted, gap, under);
        if (other.fits && (!best.fits || other.scale > best.scale)) best = other;
    }
    return best.places;
}

}  // namespace Tiles
