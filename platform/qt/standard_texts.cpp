// Loading Qt's Simplified-Chinese standard texts (see standard_texts.h).
#include "standard_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallChineseStandardTexts(QCoreApplication* app) {
    const QString name = QStringLiteral("qtbase_zh_CN");
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(app);
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) return translator;
        delete translator;
    }
    return nullptr;
}
