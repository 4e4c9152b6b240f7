// TDialogs: every message box, question, beep and file-name prompt of the game goes through this
// one interface, so that tests can answer the questions and read the messages.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace gridlark {

/// The icon of a message box.
enum class TMsgIcon { Information, Warning, Error };

/// How the player left a question box. Closed: the box was closed with its title-bar button,
/// which, like Yes, lets the command go on.
enum class TAnswer { Yes, No, Closed };

class TDialogs {
public:
    virtual ~TDialogs() = default;

    /// A message box with Icon and the button OK.
    virtual void Message(TMsgIcon Icon, const QString& Text) = 0;

    /// A box with Icon and the buttons Yes and No; Yes is the default button and Escape answers No.
    /// Only TAnswer::No cancels the caller's command.
    virtual TAnswer Ask(TMsgIcon Icon, const QString& Text) = 0;

    /// The system's default beep, the only signal of a refused entry.
    virtual void Beep() = 0;

    /// An open-file prompt; the empty string when the player cancelled. Filter is in the form
    /// "Saved Game/Grid|*.glg"; DefaultExt has no dot.
    virtual QString OpenFileName(const QString& Title, const QString& Filter, const QString& DefaultExt) = 0;

    /// A save-file prompt, as OpenFileName, that asks before overwriting a file. Filter may
    /// hold several entries ("Grid design|*.glg|Current game|*.glg"); FilterIndex is the entry
    /// selected at first and, on return, the one the player chose, counted from 1.
    virtual QString SaveFileName(const QString& Title, const QString& Filter, const QString& DefaultExt,
                                 int& FilterIndex) = 0;

    /// The colour chooser preset with Initial; nullopt when the player cancelled.
    virtual std::optional<QColor> ChooseColor(const QColor& Initial) = 0;
};

}  // namespace gridlark
