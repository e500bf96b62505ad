#include "platform/qt/clipboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

#include "platform/failure.h"

namespace lusaflex::platform::qt {
namespace {
QClipboard& SystemClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) throw PlatformError("no clipboard");
    return *clipboard;
}

// Only text counts; a clipboard holding other data is empty to the program.
std::string TextOf(QClipboard::Mode mode) {
    const QMimeData* data = SystemClipboard().mimeData(mode);
    if (data == nullptr || !data->hasText()) return {};
    return data->text().toStdString();
}

}  // namespace

ClipboardQt::~ClipboardQt() { QObject::disconnect(listening_); }

void ClipboardQt::OnChange(std::function<void()> changed) {
    changed_ = std::move(changed);
    if (!changed_) {
        QObject::disconnect(listening_);
        return;
    }
    if (listening_) return;
    listening_ =
        QObject::connect(&SystemClipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
            // A copy: the listener may replace itself.
            if (auto listener = changed_; listener && mode == QClipboard::Clipboard) listener();
        });
}

void ClipboardQt::Clear() {
    QClipboard* clipboard = &SystemClipboard();  // a missing clipboard fails the caller now
    const auto clear = [clipboard] { clipboard->clear(QClipboard::Clipboard); };
    input_ != nullptr ? input_->InOrder(clear) : clear();
}

std::string ClipboardQt::GetText() {
    if (input_ != nullptr && !input_->Idle()) return {};  // a copy of ours is still on its way
    return TextOf(QClipboard::Clipboard);
}

bool ClipboardQt::HasSelection() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr && clipboard->supportsSelection();
}

std::string ClipboardQt::GetSelectionText() {
    if (!HasSelection()) return {};
    return TextOf(QClipboard::Selection);
}

}  // namespace lusaflex::platform::qt
