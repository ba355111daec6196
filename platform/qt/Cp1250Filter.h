#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

namespace platform {

// Whether a document's text can hold the character: code page 1250 holds it, and it is no
// zero, at which every reader of the file ends a stored text.
bool FitsStoredText(char32_t character);

// The text with every character a document's text cannot hold left out: what a field keeps
// is then what the document file stores and gives back, never a "?" in its place nor a text
// cut at a zero.
QString KeepStorable(const QString& text);

// Where `after` differs from `before`: the lengths of the start and of the end they share, the
// end never overlapping the start.
struct TextDifference {
    qsizetype start = 0;
    qsizetype end = 0;
};
TextDifference DifferenceOf(const QString& before, const QString& after);

// The input filter of the one-line text fields that end up in the document: typed or pasted
// characters a stored text cannot hold (outside the code page, or a zero) are dropped, the rest
// stays where it was put. Each line break a change puts in (CR LF, LF or a lone CR) becomes one
// space, as the field shows it, so the field stores one line; the breaks of the text already there
// stay. A change that would make the text longer than kLongestText keeps only what fits of what it
// put in; the text already there is never cut. A text for which the owner's `programSets` is true
// is the program's own and is taken whole. Any other change of a field that does not take one
// (read-only, or held by a modal window) gives the text back as it was, since QLineEdit's own
// setter, which the accessibility interface uses, keeps a text the filter finds invalid.
class Cp1250Filter : public QValidator {
  public:
    Cp1250Filter(std::function<bool(const QString& text)> programSets, QLineEdit& field);
    State validate(QString& input, int& pos) const override;

  private:
    std::function<bool(const QString& text)> programSets_;
    const QLineEdit& field_;
    // The text last let through, what the next change is measured against.
    mutable QString held_;
};

}  // namespace platform
