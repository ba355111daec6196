/*
 * Writes the report's bytes to the path through the platform's atomic save; when that fails, it
 * shows a stop-icon message naming the path and the reason, and it returns whether the save
 * succeeded.
 */
#include "reports/ReportFile.h"

#include "core/DataFile.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

bool SaveReportFile(const std::string& path, const std::string& bytes) {
    platform::SaveFailure failure = platform::SaveFailure::kNotWritten;
    const bool saved = platform::SaveFileAtomically(
        path, [&bytes](platform::ByteWriter& out) { out.WriteBytes(bytes.data(), bytes.size()); },
        platform::kNoSizeLimit, failure);
    if (!saved)
        platform::MessageBox(SaveFailedText(path, SaveFailureReason(failure)), kDocumentCaption,
                             platform::mb::Ok | platform::mb::IconStop);
    return saved;
}
