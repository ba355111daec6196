/*
 * Builds a typed date in three digit strings (day, month, year), with field_ naming the one being
 * filled; Type alone changes them, while Whole, Date and Text only read them.
 */
#include "platform/TypedDate.h"

#include <charconv>

#include "platform/Dates.h"

namespace platform {
namespace {

bool IsSeparator(char c) {
    return c == '.' || c == '-' || c == '/';
}

int Number(const std::string& digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

bool TypedDate::Type(char c) {
    if (fields_[kYear].size() == kWidths[kYear]) return false;
    if (c >= '0' && c <= '9') {
        // A full day or month passes the digit on to the next field.
        if (fields_[field_].size() == kWidths[field_]) ++field_;
        fields_[field_] += c;
    } else if (IsSeparator(c) && field_ < kYear) {
        ++field_;
    } else {
        return false;
    }
    return true;
}

bool TypedDate::Whole() const {
    return !fields_[0].empty() && !fields_[1].empty() && fields_[kYear].size() == kWidths[kYear];
}

bool TypedDate::Date(TDateTime& date) const {
    return Whole() &&
           TryEncodeDate(Number(fields_[kYear]), Number(fields_[1]), Number(fields_[0]), date);
}

std::string TypedDate::Text() const {
    std::string text = fields_[0];
    // A field begun but still empty gets its dot too: typing "1." shows "1.".
    for (int field = 1; field <= field_; ++field) text += "." + fields_[field];
    return text;
}

}  // namespace platform
