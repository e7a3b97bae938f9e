/*
 * Turns a document's path into a Qt resource name by adding a suffix for its kind, and reads the
 * bytes behind such a name.
 */
#include "framework/Resources.h"

#include <QFile>

#include "framework/Language.h"
#include "framework/QtText.h"

namespace Resources {

namespace {

QString resource(std::string_view path, const char* suffix) {
    return QStringLiteral(":/") + toQString(path) +
           QLatin1String(suffix);
}

}  // namespace

QString FormOf(std::string_view path) { return resource(path, ".json"); }
// A document in the language in use where it has one ("About.odc.en.html"), else its own.
QString DocumentOf(std::string_view path) {
    const QString own = resource(path, ".html");
    if (Language::Current().isEmpty()) return own;
    const QString translated = resource(path, ".") + Language::Current() + QStringLiteral(".html");
    return QFile::exists(translated) ? translated : own;
}
QString MenuOf(std::string_view path) { return resource(path, ""); }

QByteArray Read(const QString& name, QString& error) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        // Drops the leading ":/", so the message shows the path without the resource prefix.
        error = QStringLiteral("The document \"%1\" does not exist.").arg(name.mid(2));
        return {};
    }
    QByteArray bytes = file.readAll();
    // A null array means failure to the caller, so an empty document must come back empty but not
    // null.
    if (bytes.isNull()) bytes = QByteArray("");
    return bytes;
}

}  // namespace Resources
