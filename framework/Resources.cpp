#include "framework/Resources.h"

#include <QFile>

#include "framework/QtText.h"

namespace Resources {

namespace {

QString resource(std::string_view path, const char* suffix) {
    return QStringLiteral(":/") + toQString(path) +
           QLatin1String(suffix);
}

}  // namespace

QString FormOf(std::string_view path) { return resource(path, ".json"); }
QString DocumentOf(std::string_view path) { return resource(path, ".html"); }
QString MenuOf(std::string_view path) { return resource(path, ""); }

QByteArray Read(const QString& name, QString& error) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The document \"%1\" does not exist.").arg(name.mid(2));
        return {};
    }
    QByteArray bytes = file.readAll();
    if (bytes.isNull()) bytes = QByteArray("");
    return bytes;
}

}  // namespace Resources
