// Qt's own Simplified-Chinese texts (message box buttons, the edits' context
// menus) for the Chinese interface, whatever the system locale.
#pragma once

class QCoreApplication;
class QTranslator;

// Loads qtbase_zh_CN.qm from Qt's translations folder (or a "translations"
// folder beside the program) and installs it on app, which owns it; null
// when none loads, and the standard texts stay English.
QTranslator* InstallChineseStandardTexts(QCoreApplication* app);
