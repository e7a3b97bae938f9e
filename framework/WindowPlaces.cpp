#include "framework/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace WindowPlaces {

namespace {

// Pixels of a window, each way, that must stay on the screen for its place to be kept.
constexpr int kLeastSeen = 48;

QSettings& settings() {
    static QSettings kept(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vell"), QStringLiteral("places"));
    return kept;
}

QRect screen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? s->availableGeometry() : QRect();
}

QString key(const QString& name) {
    const QSize size = screen().size();
    return QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(name);
}

}  // namespace

std::optional<QRect> Kept(const QString& name) {
    const QRect place = settings().value(key(name)).toRect();
    // A place of another screen, or a file mended by hand or broken, is no place: a window
    // larger than the screen or with too little of it on the screen to take hold of.
    const QRect available = screen();
    const QRect seen = place.intersected(available);
    if (!place.isValid() || place.width() > available.width() || place.height() > available.height() || seen.width() < kLeastSeen ||
        seen.height() < kLeastSeen)
        return std::nullopt;
    return place;
}

void Keep(const QString& name, const QWidget& w) {
    settings().setValue(key(name), QRect(w.pos(), w.size()));
    // Written at once: a run that ends without quitting keeps the places all the same.
    settings().sync();
}

bool Restore(const QString& name, QWidget& w) {
    const std::optional<QRect> place = Kept(name);
    if (!place) return false;
    w.resize(place->size());
    w.move(place->topLeft());
    return true;
}

}  // namespace WindowPlaces
