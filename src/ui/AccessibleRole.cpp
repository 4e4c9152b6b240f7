/*
 * Gives chosen widgets an accessibility role of their own. The role is kept in a dynamic property
 * on the widget, and a factory, installed once, serves those widgets a QAccessibleWidget with that
 * role.
 */
#include "ui/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace gridlark {

namespace {

constexpr const char* RoleProperty = "gridlarkAccessibleRole";

QAccessibleInterface* RoleFactory(const QString&, QObject* Object) {
    auto* Widget = qobject_cast<QWidget*>(Object);
    if (!Widget) return nullptr;
    const QVariant Role = Widget->property(RoleProperty);
    // A widget without the property gets null, so Qt builds its usual interface.
    if (!Role.isValid()) return nullptr;
    return new QAccessibleWidget(Widget, static_cast<QAccessible::Role>(Role.toInt()));
}

}  // namespace

void SetAccessibleRole(QWidget* Widget, QAccessible::Role Role) {
    // The static local runs the installation only at the first call.
    static const bool Installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)Installed;
    Widget->setProperty(RoleProperty, static_cast<int>(Role));
}

}  // namespace gridlark
