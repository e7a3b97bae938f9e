/*
 * Chooses a language, installs its translators and hands out translated texts. Translated and Text
 * ask the application's installed translators at each call, so a text fetched before Use stays
 * untranslated.
 */
#include "framework/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

QString current;

}  // namespace

QString Choose(const QStringList& offered, const QString& fallback) {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) return {};
    for (const QString& language : system.uiLanguages()) {
        // Only the part before the first hyphen counts: "pt-BR" gives "pt", so offered must hold
        // bare lower-case codes.
        const QString code = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (offered.contains(code)) return code;
    }
    return fallback;
}

bool Use(const QString& program, const QString& code) {
    if (code.isEmpty()) return true;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QStringLiteral(":/i18n/%1_%2.qm").arg(program, code))) {
        // On failure nothing is installed and current keeps its value.
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    current = code;
    return true;
}

QString Current() { return current; }

QString Translated(const char* context, const QString& text) {
    return text.isEmpty() ? text : QCoreApplication::translate(context, text.toUtf8().constData());
}

std::string Text(const char* context, const char* text) { return QCoreApplication::translate(context, text).toStdString(); }

}  // namespace Language
