// Every control a player can reach in the main window and its dialogs has a name a screen
// reader can say: its own caption, the label it is the buddy of, or a name given to it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include "MainFixture.h"
#include "netplay/OtherPlayerProgressUnit.h"
#include "print/BatchProgress.h"

namespace gridlark::test {
namespace {

using TAccessibleDialogs = TMainFixture;

bool IsControl(const QWidget* Widget) {
    return qobject_cast<const QAbstractButton*>(Widget) || qobject_cast<const QLineEdit*>(Widget) ||
           qobject_cast<const QComboBox*>(Widget) || qobject_cast<const QAbstractItemView*>(Widget) ||
           qobject_cast<const QAbstractSpinBox*>(Widget);
}

/// The controls under Root that take focus or a click and that a screen reader has no name for.
QStringList Unnamed(QWidget* Root) {
    QStringList Found;
    for (QWidget* Widget : Root->findChildren<QWidget*>()) {
        if (!IsControl(Widget) || Widget->focusPolicy() == Qt::NoFocus) continue;
        // The line edit inside a combo or spin box: the box itself is what is named.
        if (qobject_cast<QComboBox*>(Widget->parentWidget()) || qobject_cast<QAbstractSpinBox*>(Widget->parentWidget()))
            continue;
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Widget);
        if (Accessible && !Accessible->text(QAccessible::Name).trimmed().isEmpty()) continue;
        QWidget* Window = Widget->window();
        Found << QStringLiteral("%1 in %2 (%3)")
                     .arg(Widget->objectName().isEmpty() ? QString::fromLatin1(Widget->metaObject()->className())
                                                         : Widget->objectName(),
                          QString::fromLatin1(Window->metaObject()->className()), Window->windowTitle());
    }
    return Found;
}

TEST_F(TAccessibleDialogs, EveryControlHasAName) {
    TBatchProgress Progress(9, 2, &Main());
    TGrid Start{};
    const TOtherPlayerBoard OtherBoard{Battle, Start, Start, Start};
    TfrmOtherPlayerProgress Other(QStringLiteral("Ann"), OtherBoard);
    MakeEveryDialog();
    const QStringList Missing = Unnamed(&Main()) + Unnamed(&Progress) + Unnamed(&Other);
    EXPECT_TRUE(Missing.isEmpty()) << Missing.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace gridlark::test
