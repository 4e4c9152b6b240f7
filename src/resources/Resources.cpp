#include "Resources.h"

#include <QtCore/qglobal.h>

// Outside any namespace, as the resource initialiser requires.
static void InitCompiledResources() { Q_INIT_RESOURCE(resources); }

namespace gridlark {

void LoadResources() {
    static const bool Loaded = (InitCompiledResources(), true);
    (void)Loaded;
}

}  // namespace gridlark
