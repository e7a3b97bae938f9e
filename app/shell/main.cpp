#include <QApplication>
#include <QIcon>

#include "app/shell/CommandLine.h"
#include "app/files/Files.h"
#include "app/shell/Startup.h"
#include "framework/FileNames.h"
#include "framework/Language.h"

namespace {

// The arguments as given, a file's name with whatever bytes it has (FileNames.h).
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << FileNames::FromBytes(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A picture is painted offscreen, and what is only printed needs no display at all.
    if (CommandLine::WantsPictures(argc, argv)) {
        // Taken before the toolkit sees them: it would keep "--style" for itself.
        const QStringList arguments = argumentsOf(argc, argv);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a session (a batch, a container) the toolkit warns that it has no runtime
        // folder, which painting offscreen never uses; the error stream is for the reader's messages.
        static QtMessageHandler standard = nullptr;
        standard = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) standard(type, context, message);
        });
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vell"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELL_VERSION));
        return CommandLine::Run(arguments);
    }
    if (CommandLine::WantsConsole(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vell"));
        QCoreApplication::setApplicationVersion(QStringLiteral(VELL_VERSION));
        return CommandLine::Run(argumentsOf(argc, argv));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vell"));
    QApplication::setApplicationVersion(QStringLiteral(VELL_VERSION));
    // The desktop groups the windows under the launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/packaging/" VELL_APP_ID ".svg")));
    // The toolkit has taken its own arguments out of argv.
    const std::optional<QString> language = CommandLine::LanguageOf(argumentsOf(argc, argv));
    if (!language) return 2;
    Language::Use(QStringLiteral("vell"), *language);
    Startup::BuildHost();
    const QStringList files = CommandLine::Files(argumentsOf(argc, argv));
    if (!files.isEmpty()) Files::OpenPath(files.front());
    return QApplication::exec();
}
