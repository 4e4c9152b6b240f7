#include "Resources.h"

#include <QCoreApplication>
#include <QtCore/qglobal.h>

// Outside any namespace, as the resource initialiser requires.
static void InitCompiledResources() { Q_INIT_RESOURCE(resources); }

namespace gridlark {

void LoadResources() {
    static const bool Loaded = (InitCompiledResources(), true);
    (void)Loaded;
}

QString ManualResourcePath() {
    LoadResources();
    //: The player's manual among the compiled-in files: manual.en.md is the English one.
    return QStringLiteral(":/gridlark/") + QCoreApplication::translate("Manual", "manual.ja.md");
}

}  // namespace gridlark
