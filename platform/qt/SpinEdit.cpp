#include "platform/qt/SpinEdit.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "platform/Numbers.h"
#include "platform/qt/ModalHold.h"

namespace platform {

// The edit's text changes are followed around the spin box's own handling of them, which
// changes the value when it takes the text as a number: one change, told once. The edit tells
// an edit of the user's just before the change of text it makes.
SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(lineEdit()->objectName());
    connect(edit, &QLineEdit::textEdited, this, [this] { userEditing_ = true; });
    connect(edit, &QLineEdit::textChanged, this, [this] { textChanging_ = true; });
    setLineEdit(edit);
    connect(edit, &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
    connect(this, &QSpinBox::valueChanged, this, &SpinEdit::ValueChanged);
    value_ = value();
}

int SpinEdit::GetValue() const {
    return ValueOf(lineEdit()->text());
}

int SpinEdit::ValueOf(QString text) const {
    if (text.startsWith(prefix())) text.remove(0, prefix().size());
    if (text.endsWith(suffix())) text.chop(suffix().size());
    const std::optional<std::int32_t> value = TryStrToInt(text.toStdString());
    return value ? std::clamp(*value, minimum(), maximum()) : minimum();
}

QString SpinEdit::ValueText() const {
    return prefix() + textFromValue(value()) + suffix();
}

// QSpinBox clamps to its range. The windows may set a value with the spin's signals blocked.
void SpinEdit::SetValue(int value) {
    const QScopedValueRollback quiet(programmatic_, true);
    setValue(value);
    value_ = this->value();
}

// A value set through the accessibility interface, which sets it as the program does, is put
// back while a modal window holds the spin.
void SpinEdit::ValueChanged(int value) {
    if (!programmatic_ && !textChanging_ && !TakesOutsideChange(*this)) {
        const QSignalBlocker quiet(this);
        setValue(value_);
        return;
    }
    value_ = value;
    if (!textChanging_) emit changed();
}

bool SpinEdit::TakesText(const QString& text) const {
    return text == ValueText() || TakesOutsideChange(*this, lineEdit()->isReadOnly());
}

void SpinEdit::SetEditorEnabled(bool enabled) {
    lineEdit()->setReadOnly(!enabled);
}

// A read-only or held edit takes no text but its value's; the spin box would adopt any other
// number.
QValidator::State SpinEdit::validate(QString& input, int& pos) const {
    if (!TakesText(input)) return QValidator::Invalid;
    return QSpinBox::validate(input, pos);
}

// What QSpinBox cannot take when the field is left (a number under the minimum, an empty
// field) becomes the value the text already stood for.
void SpinEdit::fixup(QString& input) const {
    input = prefix() + textFromValue(ValueOf(input)) + suffix();
}

// A text set whole, as the accessibility interface sets it, is no typing that may still grow
// into the range: it shows at once the value it counts as, as leaving the field does.
void SpinEdit::TextChanged(const QString& text) {
    const bool userEdit = std::exchange(userEditing_, false);
    if (!TakesText(text)) {
        textChanging_ = false;
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(ValueText());
        return;
    }
    if (!userEdit) setValue(ValueOf(text));
    textChanging_ = false;
    emit changed();
}

}  // namespace platform
