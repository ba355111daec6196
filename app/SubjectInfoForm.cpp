/*
 * Shows one subject of a document in a tool dialog that is reused from one subject to the next.
 * ShowSubjectInfo first clears every field, then fills them only when the index names a subject,
 * and always ends by showing the dialog modally, centred over the owner. A warning icon and text
 * appear only when the subject's average is at or under the document's alarm threshold.
 */
#include "app/SubjectInfoForm.h"

#include <QStyle>

#include "app/MainRoutines.h"
#include "app/WindowColors.h"
#include "core/DataFile.h"
#include "platform/Numbers.h"
#include "ui_SubjectInfoForm.h"

namespace {

// This is the size in pixels of the standard warning icon's pixmap.
constexpr int kMenaceIconSize = 16;

}  // namespace

TSubjectInfoForm::TSubjectInfoForm(QWidget* parent)
    : QDialog(parent, Qt::Tool), ui(std::make_unique<Ui::TSubjectInfoForm>()) {
    ui->setupUi(this);
    ui->Panel1->SetColor(kNavy);
    ui->imgMenace->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kMenaceIconSize));
    connect(ui->btnOK, &QAbstractButton::clicked, this, &TSubjectInfoForm::btnOKClick);
}

TSubjectInfoForm::~TSubjectInfoForm() = default;

// A null document shows nothing at all. An index outside the subjects still shows the dialog, with
// every field cleared.
void TSubjectInfoForm::ShowSubjectInfo(QWidget& owner, TDataFile* document, int index) {
    if (document == nullptr) return;
    ClearFields();
    if (index >= 0 && index < document->Subjects.Count) ShowSubject(*document, index);
    ShowCentredModal(*this, owner);
}

// The dialog is reused, so without this the fields of the previous subject would remain when the
// index is out of range.
void TSubjectInfoForm::ClearFields() {
    ui->lblName->clear();
    ui->lblFinalMark->clear();
    ui->lblAverage->clear();
    ui->panelSubjectStatus->SetCaption("");
    ui->edMarks->SetText("");
    ui->edTeacher->SetText("");
    ui->memoDescription->SetText("");
    ui->imgMenace->hide();
    ui->lblMenace->hide();
}

void TSubjectInfoForm::ShowSubject(TDataFile& document, int index) {
    TSubject& subject = *document.Subjects.Get(index);
    const TDocumentSettings& settings = document.Settings;
    // The name is elided so that a long name cannot widen the dialog. The whole name then becomes
    // the label's tooltip.
    SetElidedText(*ui->lblName, subject.Name);
    // A subject whose final mark is kNoFinalMark shows "brak". Any other mark is shown through
    // MarkSymbol.
    ui->lblFinalMark->setText(QString::fromStdString(
        subject.FinalMark == kNoFinalMark ? "brak" : MarkSymbol(subject.FinalMark)));
    const double average = subject.Average(settings.MarksValues);
    ui->lblAverage->setText(
        QString::fromStdString(platform::FloatToStr(TruncTo3Decimals(average))));
    // Only an InAverage of exactly 1 gets the first caption; any other value gets the second.
    ui->panelSubjectStatus->SetCaption(subject.InAverage == 1
                                           ? "Przedmiot obowiązkowy i wliczany do średniej."
                                           : "Przedmiot dodatkowy");
    // The test is made on the untruncated average, while the label above shows the truncated one.
    const bool endangered = AtOrUnderAlarmThreshold(average, settings.AlarmThreshold);
    ui->imgMenace->setVisible(endangered);
    ui->lblMenace->setVisible(endangered);
    subject.Marks.ShowInControl(*ui->edMarks);
    ui->edTeacher->SetText(subject.Teacher);
    ui->memoDescription->SetText(subject.Comment);
}

void TSubjectInfoForm::btnOKClick() {
    close();
}
