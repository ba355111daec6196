#pragma once

#include <QDateEdit>

#include "platform/Types.h"

namespace platform {

// A date picker for a date without a time of day, with a pop-up calendar. `changed()` follows
// the user's changes only.
//
// Its text is edited as a line edit's is, where the cursor and the selection are: a character
// typed replaces the selection or goes in at the cursor, Backspace and Delete remove the
// selection or the character before or after the cursor, as the other keys that edit (a cut,
// Ctrl+Delete) act there too. Each edit is tried on a copy of the text, which is then read as
// typed ("15012027", "15.01.2027", "1.1.2027"): a whole date is the date at once; a date still
// being typed ("15.01", or ".06.2027" with its day erased) is shown as such, the cursor keys
// moving in it, while the old date stays; anything else gives the old date back. A date made
// whole within the text shows as typed ("1.06.2027") while the editing goes on, so that a
// digit typed next goes in at the cursor. Esc, Enter, a key that steps, a click or leaving the
// picker ends the editing: the date is shown as the picker shows dates, the old one after a
// date still being typed. Reached by the keyboard, the picker selects its whole date, as an
// edit its text, so that a date typed replaces it.
//
// An input method's text goes where the cursor is, as the keys type it. A pasted text is taken
// when it is one whole date, or leaves one where the cursor is; a text put in otherwise (through
// the accessibility interface) when it is a whole date as typed, unless a modal window holds the
// picker. Anything else is refused and the date stays. The accessibility interface's value, which
// Qt gives a date edit without one, stays empty.
//
// The pop-up calendar (its arrow, F4 or Alt+Down) is the program's month calendar, which takes
// no typed date. Moving in it moves only the pop-up; the day picked there, with a click, Enter or
// Space, is the date. Closed any other way (Esc, F4, Alt+Up, a click outside), it leaves the date
// it opened with.
class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

    TDateTime Date() const;
    void SetDate(TDateTime date);

    QValidator::State validate(QString& text, int& pos) const override;
    void stepBy(int steps) override;

  signals:
    void changed();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DateChanged(QDate date);
    void TextChanged();
    // Takes the text an edit left, with the cursor where the edit left it, as typed.
    void TakeEdited(const QString& text, int cursor);
    void Paste(QKeyEvent& key);
    void TakeDate(TDateTime date);
    void ShowEntry(const QString& text, int cursor);
    // Ends the editing: the date is shown as the picker shows dates.
    void EndEntry();
    void ShowDate();
    void DropDown();
    void PickDay();

    bool programmatic_ = false;
    QDate shown_;
    // The text shows an entry, not the date in the picker's form.
    bool entryShown_ = false;
};

}  // namespace platform
