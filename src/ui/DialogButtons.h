// The foot of a small settings dialog: Ok, the default button, and Cancel in a button box.
#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace gridlark {

struct TOkCancel {
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};

/// Adds Ok (default; accepts Dialog) and Cancel (rejects it, as Escape does) at the end of Layout.
TOkCancel AddOkCancel(QDialog& Dialog, QBoxLayout& Layout);

}  // namespace gridlark
