#pragma once
// Where the program's documents live: forms, rich-text documents and the menu document are
// Qt resources under the path the program names them by ("vell/Rsrc/vell.odc" is the form
// ":/vell/Rsrc/vell.odc.json").

#include <QByteArray>
#include <QString>
#include <string_view>

namespace Resources {

QString FormOf(std::string_view path);
QString DocumentOf(std::string_view path);
QString MenuOf(std::string_view path);

// The resource's bytes, or a null array and `error` naming what is missing.
QByteArray Read(const QString& resource, QString& error);

}  // namespace Resources
