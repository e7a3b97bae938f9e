#include "app/shell/Tiles.h"

#include <algorithm>
#include <cmath>

namespace Tiles {

namespace {

// The plot's share of a room for the main window, and the main window's size around it.
double scaleIn(const QSize& room, const Wanted& wanted) {
    if (wanted.plot.isEmpty()) return 1;
    const QSize plotRoom = room - wanted.aroundPlot;
    return std::clamp(std::min(static_cast<double>(plotRoom.width()) / wanted.plot.width(),
                               static_cast<double>(plotRoom.height()) / wanted.plot.height()),
                      0.25, 1.0);
}
QSize mainAround(double scale, const Wanted& wanted) {
    return wanted.aroundPlot + QSize(static_cast<int>(std::floor(scale * wanted.plot.width())), static_cast<int>(std::floor(scale * wanted.plot.height())));
}

// The table fills the room from its corner to the screen's, at its least size where that is
// more.
QRect tableFrom(QPoint corner, const QRect& screen, const Wanted& wanted) {
    return QRect(corner, QSize(screen.right() + 1 - corner.x(), screen.bottom() + 1 - corner.y()).expandedTo(wanted.tableLeast));
}

Places optionsUnderPlot(const QRect& screen, const Wanted& wanted, int gap) {
    const int rightColumn = std::max(wanted.points.width(), wanted.tableLeast.width());
    const QSize room(screen.width() - (rightColumn > 0 ? rightColumn + gap : 0),
                     screen.height() - (wanted.options.isEmpty() ? 0 : wanted.options.height() + gap));
    Places places;
    places.arrangement = Arrangement::optionsUnderPlot;
    places.plotScale = scaleIn(room, wanted);
    places.main = QRect(screen.topLeft(), mainAround(places.plotScale, wanted));
    if (!wanted.options.isEmpty())
        places.options = QRect(QPoint(screen.left(), std::max(places.main.bottom() + 1 + gap, screen.bottom() + 1 - wanted.options.height())), wanted.options);
    const int right = screen.left() + std::max(places.main.width(), wanted.options.width()) + gap;
    if (!wanted.points.isEmpty()) places.points = QRect(QPoint(right, screen.top()), wanted.points);
    places.table = tableFrom(QPoint(right, wanted.points.isEmpty() ? screen.top() : places.points.bottom() + 1 + gap), screen, wanted);
    return places;
}

Places optionsBesidePoints(const QRect& screen, const Wanted& wanted, int gap) {
    const int dialogs = wanted.points.width() + gap + wanted.options.width();
    const int left = screen.right() + 1 - std::max(dialogs, wanted.tableLeast.width());
    Places places;
    places.arrangement = Arrangement::optionsBesidePoints;
    places.plotScale = scaleIn(QSize(left - gap - screen.left(), screen.height()), wanted);
    places.main = QRect(screen.topLeft(), mainAround(places.plotScale, wanted));
    places.points = QRect(QPoint(left, screen.top()), wanted.points);
    places.options = QRect(QPoint(left + wanted.points.width() + gap, screen.top()), wanted.options);
    places.table = tableFrom(QPoint(left, screen.top() + std::max(wanted.points.height(), wanted.options.height()) + gap), screen, wanted);
    return places;
}

}  // namespace

QSize MainIn(const QSize& room, const Wanted& wanted) { return mainAround(scaleIn(room, wanted), wanted); }

Places Of(const QRect& screen, const Wanted& wanted, int gap) {
    const Places under = optionsUnderPlot(screen, wanted, gap);
    if (wanted.points.isEmpty() || wanted.options.isEmpty()) return under;
    const Places beside = optionsBesidePoints(screen, wanted, gap);
    // Beside only where the plot gains by it and the table keeps its least height there.
    const bool tableFits = beside.table.bottom() <= screen.bottom();
    return tableFits && beside.plotScale > under.plotScale ? beside : under;
}

}  // namespace Tiles
