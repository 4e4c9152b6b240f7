// Answers to modal dialogs: a test arms one before the command that opens the dialog, and it
// runs from the dialog's own event loop once the dialog is up.
#pragma once

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace gridlark::test {

/// Runs Act once Ready is true, looking every 10 ms from the event loop, at most Tries times.
inline void WhenReady(std::function<bool()> Ready, std::function<void()> Act, int Tries = 1000) {
    if (Ready()) {
        Act();
        return;
    }
    if (Tries > 0)
        QTimer::singleShot(10, [Ready = std::move(Ready), Act = std::move(Act), Tries]() mutable {
            WhenReady(std::move(Ready), std::move(Act), Tries - 1);
        });
    else
        ADD_FAILURE() << "what a test waited for never came";
}

/// Runs Act on the modal dialog of type T once it is up.
template <class T>
void WhenModal(std::function<void(T&)> Act) {
    WhenReady([] { return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr; },
              [Act = std::move(Act)] { Act(*qobject_cast<T*>(QApplication::activeModalWidget())); });
}

}  // namespace gridlark::test
