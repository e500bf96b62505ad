#include "platform/qt/clipboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {
QClipboard& SystemClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) throw PlatformError("no clipboard");
    return *clipboard;
}
}  // namespace

void ClipboardQt::Clear() { SystemClipboard().clear(QClipboard::Clipboard); }

std::string ClipboardQt::GetText() {
    const QMimeData* data = SystemClipboard().mimeData(QClipboard::Clipboard);
    // Only text counts; a clipboard holding other data is empty to the program.
    if (data == nullptr || !data->hasText()) return {};
    return data->text().toStdString();
}

}  // namespace lusaflex::platform::qt
