// The busy cursor over the whole application for as long as a TBusyCursor lives.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace gridlark {

/// Shows the wait cursor on construction and restores the previous cursor on destruction, so a
/// download or a converter run gives the cursor back however it ends.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace gridlark
