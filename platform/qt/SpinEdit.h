#pragma once

#include <QSpinBox>

namespace platform {

// A spin edit for whole numbers. Its value is its text as it stands, read as a whole number
// and brought into the range, the minimum when the text is no number: a value typed under the
// minimum (or an emptied field) counts as the minimum at once, and Enter or leaving the field
// shows it; a text set whole through the accessibility interface shows it at once. `changed()`
// follows every change of the text: typing, pasting, the accessibility interface, the arrows and
// SetValue. A spin a modal window holds takes no text or value but the program's: what the
// accessibility interface sets is put back at once, with no `changed()`.
class SpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int GetValue() const;
    // Clamped to the range.
    void SetValue(int value);
    // False leaves the arrows (and the arrow keys) as the only way to change the value: text
    // put in through the accessibility interface is put back at once.
    void SetEditorEnabled(bool enabled);

  signals:
    void changed();

  protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  private:
    // A shown text's value, as GetValue reads it.
    int ValueOf(QString text) const;
    QString ValueText() const;
    void TextChanged(const QString& text);
    void ValueChanged(int value);
    // Whether the text is one the spin takes: its value's, or any while the user may edit it.
    bool TakesText(const QString& text) const;

    // Set while the spin box handles a change of its edit's text, which may change its value.
    bool textChanging_ = false;
    // Set from the user's edit of the text (typing, pasting, an input method) to its change.
    bool userEditing_ = false;
    // Set while the program sets the value.
    bool programmatic_ = false;
    // The value as of its last change or SetValue, which a change the spin does not take gives
    // back.
    int value_ = 0;
};

}  // namespace platform
